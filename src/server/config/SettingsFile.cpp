/*
 * Fills a ServerSettings from TOML. The settings start out with their defaults, and one function
 * per section overwrites those whose keys are present, so a file need name no more than what it
 * changes. SettingsTable checks the type and range of single values and refuses unknown keys; the
 * functions here add the rules that join several values. They check these after the reads, so that
 * a value from the file is also held against defaults that were left alone. The first broken rule
 * throws, and no half-read settings are returned.
 */
#include "server/config/SettingsFile.h"

#include <algorithm>
#include <cctype>

#include <fmt/core.h>

#include "rules/ServerConstants.h"
#include "server/config/SettingsTable.h"

namespace hangars::server {
namespace {

using Range = SettingsTable::Range;

// Zero is allowed because it asks the system for a free port.
constexpr Range kPort = {0, 65'535};
constexpr Range kCount = {0, 1'000'000};
constexpr Range kPositiveCount = {1, 1'000'000};
constexpr Range kCoins = {0, 100'000'000};
// For amounts where zero would make the award pointless, such as a treasure box or a daily reward.
constexpr Range kPositiveCoins = {1, kCoins.most};
// Small enough for a pot, with its bet ratio, to fit the 32 bits in which the game counts it.
constexpr Range kStake = {0, 10'000'000};
constexpr Range kPhotoBytes = {0, 4 * 1024 * 1024};
constexpr Range kRankingLength = {1, 1000};
// Each is a thread.
constexpr Range kWebConnections = {1, 4096};
constexpr int kMostPrizes = 24;

void ReadNetwork(SettingsTable& table, NetworkSettings& network) {
    table.Read("listen", network.listen);
    table.Read("public_host", network.publicHost);
    table.Read("port", network.port, kPort);
    table.Read("http_port", network.httpPort, kPort);
    table.Read("max_connections", network.maxConnections, kPositiveCount);
    table.Read("max_unauthenticated", network.maxUnauthenticated, kPositiveCount);
    table.Read("unauthenticated_per_address", network.unauthenticatedPerAddress, kPositiveCount);
    table.ReadSeconds("handshake_timeout_seconds", network.handshakeTimeout);
    table.Read("messages_per_second", network.messagesPerSecond, kPositiveCount);
    table.Read("message_burst", network.messageBurst, kPositiveCount);
    table.Read("room_misses_per_minute", network.roomMissesPerMinute, kPositiveCount);
    table.Read("lobby_code_misses_per_minute", network.lobbyCodeMissesPerMinute, kPositiveCount);
    table.Read("new_rooms_per_minute", network.newRoomsPerMinute, kPositiveCount);

    // Takes an unsigned char because std::isalnum is undefined for negative values, which a plain
    // char can hold for bytes outside ASCII. The ':' lets IPv6 addresses through.
    const auto isHostChar = [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '-' || c == ':';
    };
    // An empty name passes, since all_of is true of an empty range. It has to: empty is the
    // default and means that the host is worked out from `listen`.
    table.Require(std::ranges::all_of(network.publicHost, isHostChar), "public_host",
                  "must be a host name or an IP address");
}

void ReadLogin(SettingsTable& table, LoginSettings& login) {
    table.Read("user_limit", login.userLimit, kCount);
    table.Read("maintenance", login.maintenance);
    table.Read("banned_ids", login.bannedIds);
    table.Read("notice", login.notice);
    // Unlike `notice` above, this may not be set to "".
    table.ReadRequired("sentinel", login.sentinel);
    table.ReadSeconds("timeout_seconds", login.timeout);
    table.Read("users_per_address", login.usersPerAddress, kPositiveCount);
    table.Read("new_accounts_at_once", login.newAccountsAtOnce, kCount);
    table.Read("new_accounts_per_hour", login.newAccountsPerHour, kCount);
}

void ReadPasswords(SettingsTable& table, PasswordSettings& passwords) {
    table.ReadRequired("friend_prefix", passwords.friendPrefix);
    table.ReadRequired("play_again_prefix", passwords.playAgainPrefix);
    table.ReadRequired("lobby_password", passwords.lobby);
    table.ReadRequired("rejoin_password", passwords.rejoin);
    table.ReadRequired("wheel_password", passwords.wheel);
}

// Adds a group to those read so far. It is numbered by its position.
void ReadRoomGroup(SettingsTable& table, ServerSettings& settings) {
    // The groups read so far give the number: with two in the list, the next gets id 3. The list
    // must therefore be empty before the first group is read.
    RoomGroupSettings group{.id = static_cast<int>(settings.roomGroups.size()) + 1};
    // The fallback is stored before the read, so a missing key goes through the same check as a
    // given one. With "" as the fallback, that makes the key mandatory. '#' is refused because
    // ToGroupString() separates its fields with it.
    const auto readName = [&](std::string_view key, std::string& name, const std::string& fallback) {
        name = fallback;
        table.Read(key, name);
        table.Require(!name.empty() && name.find('#') == std::string::npos, key,
                      "must be a name without '#'");
    };
    readName("server_name", group.serverName, "");
    readName("english", group.english, "");
    // Both Chinese names fall back to the English one, so `english` must have been read and
    // checked by now.
    readName("simplified_chinese", group.simplifiedChinese, group.english);
    readName("traditional_chinese", group.traditionalChinese, group.english);
    table.Read("coins_required", group.coinsRequired, kCoins);
    table.Read("coins_base", group.coinsBase, kStake);
    table.Read("ratio_zone", group.isRatioZone);
    table.Read("show_ads", group.showAds);

    // The group joins the list further down, so this search meets the earlier groups and not the
    // group itself. Names must be unique because FindRoomGroup() returns the first match and would
    // never reach a second. The friend rooms' name is kept out too, as it must not be found among
    // the groups on offer.
    table.Require(group.serverName != rules::kFriendGroup && !settings.FindRoomGroup(group.serverName),
                  "server_name", "is already taken");
    // Whoever may sit down can then pay the stake: a group with coins_base 500 and coins_required
    // 400 is refused.
    table.Require(group.coinsRequired >= group.coinsBase, "coins_required", "must be at least coins_base");
    settings.roomGroups.push_back(group);
}

void ReadMatch(SettingsTable& table, MatchSettings& match) {
    table.ReadSeconds("start_timeout_seconds", match.startTimeout);
    table.ReadSeconds("silence_before_help_seconds", match.silenceBeforeHelp);
    table.ReadSeconds("help_repeat_seconds", match.helpRepeat);
    table.ReadSeconds("away_limit_seconds", match.awayLimit);
    table.Read("idle_roll_limit", match.idleRollLimit, kPositiveCount);
}

void ReadAccounts(SettingsTable& table, AccountSettings& accounts) {
    table.Read("starting_coins", accounts.startingCoins, kCoins);
    table.Read("starting_throw_items", accounts.startingThrowItems, kCount);
}

void ReadFreeCoins(SettingsTable& table, FreeCoinSettings& free) {
    table.Read("daily_award", free.dailyAward, kCoins);
    table.Read("daily_award_limit", free.dailyAwardLimit, kCount);
    table.Read("bankrupt_help", free.bankruptHelp, kCoins);
    table.Read("bankrupt_help_limit", free.bankruptHelpLimit, kCount);
    table.Read("bankrupt_below", free.bankruptBelow, kCoins);
    table.Read("like_reward", free.likeReward, kCoins);

    // The reader needs a list that can grow, so the fixed array goes through a vector. It starts
    // with the defaults, so a missing key passes the length check and copies them back unchanged.
    std::vector<int> days(free.dailyRewards.begin(), free.dailyRewards.end());
    table.Read("daily_rewards", days, kPositiveCoins);
    table.Require(days.size() == free.dailyRewards.size(), "daily_rewards", "must list seven days");
    // Must stay behind the length check: a longer list would write past the end of the array.
    std::ranges::copy(days, free.dailyRewards.begin());
}

void ReadTreasureBox(SettingsTable& table, TreasureBoxSettings& box) {
    table.Read("least_coins", box.leastCoins, kPositiveCoins);
    table.Read("most_coins", box.mostCoins, kPositiveCoins);
    table.ReadSeconds("period_seconds", box.period);
    table.ReadSeconds("expiry_seconds", box.expiry);
    // Setting least_coins to 600 and nothing else fails here, because most_coins keeps its default
    // of 500.
    table.Require(box.mostCoins >= box.leastCoins, "most_coins", "must be at least least_coins");
    table.Require(box.expiry > box.period, "expiry_seconds", "must be more than period_seconds");
}

void ReadWheel(SettingsTable& table, WheelSettings& wheel) {
    table.Read("spins_per_day", wheel.spinsPerDay, kCount);
    // ReadTables() appends, so the default prizes must go first or the file's would be added to
    // them. They go only if the key is present; without it the defaults stay. An empty list clears
    // them too and then fails the check below.
    if (table.Has("prizes")) wheel.prizes.clear();
    table.ReadTables("prizes", [&](SettingsTable& entry) {
        // The reference stays valid while the entry is read, since nothing is added to `prizes`
        // until the next entry. An entry without a weight keeps the default of 1.
        WheelPrize& prize = wheel.prizes.emplace_back();
        entry.Read("coins", prize.coins, kCoins);
        entry.Read("weight", prize.weight, kPositiveCount);
    });
    table.Require(!wheel.prizes.empty() && wheel.prizes.size() <= kMostPrizes, "prizes",
                  fmt::format("must list 1 to {} prizes", kMostPrizes));
}

void ReadInfo(SettingsTable& table, InfoSettings& info) {
    table.Read("latest_version", info.latestVersion, kCount);
    table.Read("required_version", info.requiredVersion, kCount);
    table.Read("update_url", info.updateUrl);
    table.Read("news_id", info.newsId);
    table.Read("news_interval_days", info.newsIntervalDays, kCount);
    // Each language is a table of its own inside this section, so a wrong title is reported as,
    // say, "info.english.title".
    const auto readNews = [&](std::string_view language, NewsText& news) {
        table.ReadTable(language, [&](SettingsTable& text) {
            text.Read("title", news.title);
            text.Read("content", news.content);
        });
    };
    readNews("english", info.english);
    readNews("simplified_chinese", info.simplifiedChinese);
    readNews("traditional_chinese", info.traditionalChinese);

    // Raising required_version to 30 alone fails, since latest_version stays at 25. Otherwise the
    // game would be told to take an update newer than the latest.
    table.Require(info.requiredVersion <= info.latestVersion, "required_version",
                  "must not be above latest_version");
    // The game remembers the news it has shown as "<id>_<date>".
    table.Require(info.newsId.find('_') == std::string::npos, "news_id", "must not hold '_'");
}

void ReadWeb(SettingsTable& table, WebSettings& web) {
    // Without the key this stays unset, which HasTestStore() tells apart from false: unset follows
    // the listen address, false turns the store off.
    table.Read("test_store", web.testStore);
    table.Read("verification_credential", web.verificationCredential);
    table.Read("max_photo_bytes", web.maxPhotoBytes, kPhotoBytes);
    table.Read("ranking_length", web.rankingLength, kRankingLength);
    table.ReadSeconds("head_timeout_seconds", web.headTimeout);
    table.ReadSeconds("request_timeout_seconds", web.requestTimeout);
    table.Read("max_connections", web.maxConnections, kWebConnections);
    table.Read("connections_per_address", web.connectionsPerAddress, kWebConnections);
    table.Require(web.headTimeout <= web.requestTimeout, "head_timeout_seconds",
                  "must not be above request_timeout_seconds");
    // Empty is let through because CredentialInForce() then uses the credential from the first
    // start.
    table.Require(
        web.verificationCredential.empty() || web.verificationCredential.find(':') != std::string::npos,
        "verification_credential", "must have the form user:password");
}

void ReadServer(SettingsTable& file, ServerSettings& settings) {
    // Ties a section's name to its read function and to the part of the settings that it fills. If
    // the file lacks the section, `read` is not called and the defaults stay, without running that
    // section's checks.
    const auto section = [&](std::string_view name, auto read, auto& target) {
        file.ReadTable(name, [&](SettingsTable& table) { read(table, target); });
    };
    section("network", ReadNetwork, settings.network);
    section("login", ReadLogin, settings.login);
    section("rooms", ReadPasswords, settings.passwords);
    section("match", ReadMatch, settings.match);
    section("accounts", ReadAccounts, settings.accounts);
    section("free_coins", ReadFreeCoins, settings.freeCoins);
    section("treasure_box", ReadTreasureBox, settings.treasureBox);
    section("wheel", ReadWheel, settings.wheel);
    section("info", ReadInfo, settings.info);
    section("web", ReadWeb, settings.web);

    // Clearing does more than drop the defaults: it restarts the numbering at 1 and frees the
    // default names, so that a file may define its own "G1".
    if (file.Has("room_groups")) settings.roomGroups.clear();
    file.ReadTables("room_groups", [&](SettingsTable& table) { ReadRoomGroup(table, settings); });
    // Reached with an empty list when the file says `room_groups = []`.
    file.Require(!settings.roomGroups.empty(), "room_groups", "must list at least one group");
}

}  // namespace

ServerSettings ParseSettings(std::string_view toml) {
    ServerSettings settings;
    SettingsTable::Parse(toml, [&](SettingsTable& file) { ReadServer(file, settings); });
    return settings;
}

// Differs from ParseSettings() in that errors also name the file.
ServerSettings LoadSettings(const std::string& path) {
    ServerSettings settings;
    SettingsTable::Load(path, [&](SettingsTable& file) { ReadServer(file, settings); });
    return settings;
}

}  // namespace hangars::server

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Rewards.h"
#include "rules/ServerConstants.h"
#include "server/Clock.h"

namespace hangars::server {

struct NetworkSettings {
    std::string listen = "127.0.0.1";
    // The name under which players reach this machine. Empty: worked out from `listen`.
    std::string publicHost;
    // 0 lets the system choose a free port.
    int port = rules::kGamePort;
    int httpPort = rules::kHttpPort;
    // Logged in or not: room for every player of `login.userLimit` and every stranger besides. Each is a
    // file descriptor, and the server raises its limit of those to match.
    int maxConnections = 12'000;
    // Connections that have not logged in, in all and from one address. When all are taken, a newcomer ends
    // the oldest of those of the address that holds the most, unless its own holds as many; at its own
    // address's limit, it ends the oldest of its own address.
    int maxUnauthenticated = 2000;
    int unauthenticatedPerAddress = 32;
    // For a new connection's TLS handshake, which a player's game finishes in a fraction of a second.
    Milliseconds handshakeTimeout = 3 * kSecond;
    // A connection that sends more than this, beyond one burst, is flooding and is closed.
    int messagesPerSecond = 30;
    int messageBurst = 200;
    // Searches and joins that find no room, or give a wrong password: so many at once from one address, and
    // so many more in every minute. Beyond that the address finds no room, for lobby codes can be guessed.
    int roomMissesPerMinute = 10;
    // The same for joins, searches and new rooms by name, from all addresses together. Beyond it an address
    // still gets one such try a minute, so 200 addresses that know the second in which a lobby was made (one
    // code in 9,000) make some 260 guesses in its first minute.
    int lobbyCodeMissesPerMinute = 30;
    // New rooms from one address, so many at once and so many more in every minute: enough for a school's
    // class, too few to try the names of a second's lobbies.
    int newRoomsPerMinute = 20;

    // Whether `listen` is an IPv4 or IPv6 address.
    bool HasListenAddress() const;

    bool operator==(const NetworkSettings&) const = default;
};

struct LoginSettings {
    // A player takes the server some 21 kB, and ten thousand of them leave it time to spare.
    int userLimit = 10'000;
    bool maintenance = false;
    std::vector<std::string> bannedIds;
    // Shown to every player after logging in; empty for none.
    std::string notice;
    // What the game sends as its password. An account is protected by its installation token instead.
    std::string sentinel = "blankcred0";
    // A connection that has not logged in by then is closed.
    Milliseconds timeout = 10 * kSecond;
    // Logged in at the same time from one address, which may be a whole school's.
    int usersPerAddress = 64;
    // Made from one address: this many at once, and this many more in every hour. A player whose account
    // exists uses none of them.
    int newAccountsAtOnce = 8;
    int newAccountsPerHour = 4;

    bool operator==(const LoginSettings&) const = default;
};

// The fixed room passwords that game and server must agree on. Players get them in client.toml.
struct PasswordSettings {
    std::string friendPrefix = "fr";
    std::string playAgainPrefix = "pa";
    std::string lobby = "lb";
    std::string rejoin = "rj";
    std::string wheel = "lw";

    bool operator==(const PasswordSettings&) const = default;
};

// One entry of the room list: a stake, and the balance it takes to sit down.
struct RoomGroupSettings {
    int id = 0;
    std::string serverName;
    std::string english;
    std::string simplifiedChinese;
    std::string traditionalChinese;
    int coinsRequired = 0;
    int coinsBase = 0;
    bool isRatioZone = false;
    bool showAds = true;

    // The '#'-separated form in which the login reply offers the group.
    std::string ToGroupString() const;

    bool operator==(const RoomGroupSettings&) const = default;
};

std::vector<RoomGroupSettings> DefaultRoomGroups();

struct MatchSettings {
    // Silence before the start closes the room.
    Milliseconds startTimeout = 10 * kSecond;
    // A present seat that stays silent for this long is helped.
    Milliseconds silenceBeforeHelp = 15 * kSecond;
    Milliseconds helpRepeat = 3 * kSecond;
    // A seat that is away for this long loses.
    Milliseconds awayLimit = 2 * kMinute;
    // This many rolls in a row that the player did not make lose the match.
    int idleRollLimit = 5;

    bool operator==(const MatchSettings&) const = default;
};

struct AccountSettings {
    int startingCoins = 5000;
    int startingThrowItems = 3;

    bool operator==(const AccountSettings&) const = default;
};

// The limits of the first two count the last 24 hours, since the server does not know a device's midnight.
struct FreeCoinSettings {
    int dailyAward = 1000;
    int dailyAwardLimit = 2;
    int bankruptHelp = 1000;
    int bankruptHelpLimit = 4;
    int bankruptBelow = rules::kBankruptBelowCoins;
    int likeReward = 1000;
    std::array<int, rules::kDailyRewards.size()> dailyRewards = rules::kDailyRewards;

    bool operator==(const FreeCoinSettings&) const = default;
};

struct TreasureBoxSettings {
    int leastCoins = 100;
    int mostCoins = 500;
    Milliseconds period = rules::kTreasureBoxPeriodSeconds * kSecond;
    Milliseconds expiry = rules::kTreasureBoxExpirySeconds * kSecond;

    bool operator==(const TreasureBoxSettings&) const = default;
};

struct WheelPrize {
    int coins = 0;
    // The prize's chance is its share of all the weights.
    int weight = 1;

    bool operator==(const WheelPrize&) const = default;
};

struct WheelSettings {
    int spinsPerDay = rules::kWheelSpinsPerDay;
    // In the order of the slices.
    std::vector<WheelPrize> prizes = {{100, 24}, {500, 10}, {200, 20}, {1000, 5},
                                      {50, 22},  {2000, 3}, {300, 15}, {5000, 1}};

    bool operator==(const WheelSettings&) const = default;
};

struct NewsText {
    std::string title;
    std::string content;

    bool operator==(const NewsText&) const = default;
};

// The reply to the game's update and news check.
struct InfoSettings {
    // A game older than the first is offered the update; one older than the second must take it.
    int latestVersion = 25;
    int requiredVersion = 25;
    std::string updateUrl;
    // Empty for no news. A new id shows the news again at once, the same id after the interval.
    std::string newsId;
    int newsIntervalDays = 7;
    // A language without a text gets the English one.
    NewsText english;
    NewsText simplifiedChinese;
    NewsText traditionalChinese;

    bool operator==(const InfoSettings&) const = default;
};

struct WebSettings {
    // Sells coin packs for no money. Unset: on only while the server listens on loopback.
    std::optional<bool> testStore;
    // "user:password" that purchase verifications must present. Empty: the one made at the first start.
    std::string verificationCredential;
    int maxPhotoBytes = 256 * 1024;
    int rankingLength = 50;
    // A connection carries one request. It has the first time for the TLS handshake and the request's line
    // and headers, and the second for the whole exchange.
    Milliseconds headTimeout = 5 * kSecond;
    Milliseconds requestTimeout = 20 * kSecond;
    // Open at the same time. When all are taken, a newcomer ends the oldest connection of the address that
    // holds the most, unless its own address holds as many.
    int maxConnections = 256;
    int connectionsPerAddress = 32;

    bool operator==(const WebSettings&) const = default;
};

// Everything an operator can set, with the defaults. Whoever starts the server owns it, and it does not
// change while the server runs.
struct ServerSettings {
    NetworkSettings network;
    LoginSettings login;
    PasswordSettings passwords;
    std::vector<RoomGroupSettings> roomGroups = DefaultRoomGroups();
    MatchSettings match;
    AccountSettings accounts;
    FreeCoinSettings freeCoins;
    TreasureBoxSettings treasureBox;
    WheelSettings wheel;
    InfoSettings info;
    WebSettings web;

    // Null for a name that is not on offer, such as that of the friend rooms, which have no stake.
    const RoomGroupSettings* FindRoomGroup(std::string_view serverName) const;
    bool IsBanned(std::string_view id) const;
    bool ListensOnLoopback() const;
    bool HasTestStore() const { return web.testStore.value_or(ListensOnLoopback()); }

    bool operator==(const ServerSettings&) const = default;
};

}  // namespace hangars::server

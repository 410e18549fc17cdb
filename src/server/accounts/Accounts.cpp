/*
 * Keeps accounts in a database: who owns them, their names, photos and coins. The public methods
 * each wrap their work in one transaction, and the private helpers Read, Create, IsBound and
 * ChangeCoins rely on being called inside it. Balances change through ChangeCoins, which also
 * writes the change down, and CheckBooks compares the two. An Account is assembled anew from
 * several tables at each Read.
 */
#include "server/accounts/Accounts.h"

#include <fmt/core.h>

#include "server/Crypto.h"
#include "server/Random.h"
#include "server/accounts/Schema.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

constexpr int kLowestId = 10'000'000;
constexpr int kHighestId = 99'999'999;
constexpr const char* kDefaultPhoto = "avatar_grey";

// A shorter token could be guessed, so no account is bound to one.
constexpr std::size_t kShortestToken = 16;

// A missed day ends a run of the daily reward, and so does the day after its last.
int ClaimedRewardDays(int run, std::int64_t daysSinceClaim) {
    // A run claimed today stands even when it is complete. A day later an unfinished run keeps its
    // count, while a complete one becomes 0 through the remainder. From two days on it is 0
    // whatever it was.
    if (daysSinceClaim <= 0) return run;
    return daysSinceClaim == 1 ? run % static_cast<int>(rules::kDailyRewards.size()) : 0;
}

}  // namespace

// Settings, clock and random are kept by reference and must outlive this object.
Accounts::Accounts(const std::string& path, const ServerSettings& settings, const Clock& clock,
                   Random& random)
    : settings_(settings),
      clock_(clock),
      random_(random),
      database_(std::make_unique<Database>(path, kSchema)) {}

Accounts::~Accounts() = default;

std::optional<Account> Accounts::LogIn(std::string_view id, std::string_view token, bool mayCreate) {
    if (token.size() < kShortestToken) return std::nullopt;
    return database_->Transact([&]() -> std::optional<Account> {
        auto account = Read(id);
        // A new account has an id of its own and not the one asked for. Server::LookUp compares
        // the two to tell whether an account was made.
        if (!account) return mayCreate ? Create(token) : std::nullopt;
        return IsBound(id, token) ? account : std::nullopt;
    });
}

std::optional<Account> Accounts::Find(std::string_view id) {
    return database_->Transact([&] { return Read(id); });
}

bool Accounts::IsOwner(std::string_view id, std::string_view token) {
    return database_->Transact([&] { return IsBound(id, token); });
}

RenameResult Accounts::Rename(std::string_view id, std::string_view nickname) {
    return database_->Transact([&] {
        // The player's own row is left out, so keeping the same nickname is not reported as taken.
        // Check and update share a transaction, so nobody can take the name in between.
        if (!database_->Query("SELECT 1 FROM accounts WHERE nickname = ? AND id != ?", {nickname, id})
                 .empty()) {
            return RenameResult::Taken;
        }
        const bool isRenamed =
            database_->Execute("UPDATE accounts SET nickname = ? WHERE id = ?", {nickname, id});
        return isRenamed ? RenameResult::Renamed : RenameResult::Failed;
    });
}

bool Accounts::SavePhoto(std::string_view id, int number, std::string_view png) {
    return database_->Transact([&] {
        const auto account = Read(id);
        // With photo 2 stored only number 3 is accepted, so sending 3 again after it was saved
        // changes nothing.
        return account && number == account->photoNumber + 1 &&
               database_->Execute("REPLACE INTO photos VALUES (?, ?, ?)", {id, number, Database::Blob{png}});
    });
}

std::optional<std::string> Accounts::LoadPhoto(std::string_view id, int number) {
    return database_->Transact([&]() -> std::optional<std::string> {
        const auto rows =
            database_->Query("SELECT png FROM photos WHERE account = ? AND number = ?", {id, number});
        if (rows.empty()) return std::nullopt;
        return rows[0].Bytes(0);
    });
}

BookCheck Accounts::CheckBooks() {
    return database_->Transact([&] {
        BookCheck check{.accounts = database_->Query("SELECT COUNT(*) FROM accounts")[0].Int(0)};
        // An account without any coin changes has no total, and comparing with NULL would leave it
        // out of the result. COALESCE makes that total 0, so such an account balances only with 0
        // coins.
        for (const auto& row : database_->Query(
                 "SELECT id FROM accounts LEFT JOIN"
                 " (SELECT account, SUM(change) AS total FROM coin_changes GROUP BY account) ON account = id"
                 " WHERE coins != COALESCE(total, 0) ORDER BY id")) {
            check.unbalanced.push_back(row.Bytes(0));
        }
        return check;
    });
}

std::optional<Account> Accounts::Read(std::string_view id) {
    // The columns are read by position below, so their order must match the indexes 0 to 8. ?1
    // stands for the id in all three places.
    const auto rows = database_->Query(
        "SELECT nickname, coins, wins, draws, losses, reward_run, reward_day,"
        "       (SELECT number FROM photos WHERE account = ?1),"
        "       EXISTS (SELECT 1 FROM orders WHERE account = ?1)"
        "  FROM accounts WHERE id = ?1",
        {id});
    if (rows.empty()) return std::nullopt;

    const Database::Row& row = rows[0];
    // Without a photo the subquery yields NULL, which the code below counts on reading as 0.
    const int photoNumber = row.Int(7);
    Account account{.id = std::string(id),
                    .nickname = row.Bytes(0),
                    .photoId = photoNumber == 0 ? kDefaultPhoto : fmt::format("{}_{}", id, photoNumber),
                    .photoNumber = photoNumber,
                    .coins = row.Long(1),
                    .record = {row.Int(2), row.Int(3), row.Int(4)},
                    .hasPurchased = row.Int(8) != 0,
                    .claimedRewardDays = ClaimedRewardDays(row.Int(5), Today() - row.Long(6))};
    // Items without a row stay at 0. An item number outside the array makes at() throw instead of
    // writing past its end.
    for (const auto& stock :
         database_->Query("SELECT item, owned FROM throw_items WHERE account = ?", {id})) {
        account.throwItems.at(stock.Int(0)) = stock.Int(1);
    }
    return account;
}

std::optional<Account> Accounts::Create(std::string_view token) {
    // Only the hash is stored. IsBound hashes the token it is given and compares the hashes.
    const std::string tokenHash = Hash(token);
    std::string id;
    // Another id is drawn when this one, or the nickname made from it, is taken.
    do {
        id = std::to_string(random_.Between(kLowestId, kHighestId));
    } while (!database_->Execute(
        "INSERT INTO accounts (id, token_hash, nickname, coins) VALUES (?, ?, ?, 0) ON CONFLICT DO NOTHING",
        {id, Database::Blob{tokenHash}, "Pilot " + id}));
    // The row starts with 0 coins and the starting coins are added here, so that they are written
    // down too. Inserting them directly would make CheckBooks report every new account.
    ChangeCoins(id, settings_.accounts.startingCoins, "start");

    // Each item needs its row from the start, because BuyThrowItem only updates rows and never
    // inserts one.
    for (int item = 0; item < std::ssize(Account().throwItems); ++item) {
        database_->Execute("INSERT INTO throw_items VALUES (?, ?, ?)",
                           {id, item, settings_.accounts.startingThrowItems});
    }
    return Read(id);
}

bool Accounts::IsBound(std::string_view id, std::string_view token) {
    const auto rows = database_->Query("SELECT token_hash FROM accounts WHERE id = ?", {id});
    return !rows.empty() && IsSameSecret(rows[0].Bytes(0), Hash(token));
}

bool Accounts::ChangeCoins(std::string_view id, std::int64_t change, std::string_view reason) {
    // An unknown id stops here, before a change is written down for an account that does not
    // exist.
    if (!database_->Execute("UPDATE accounts SET coins = coins + ? WHERE id = ?", {change, id})) return false;
    // A change of 0 succeeds but leaves no entry, as it would not alter the sum.
    if (change != 0) {
        database_->Execute("INSERT INTO coin_changes VALUES (?, ?, ?, ?)",
                           {id, clock_.Now(), reason, change});
    }
    return true;
}

// The offset moves the change of day to the server's midnight. With 8 hours, 2026-01-05 04:00 UTC
// becomes 12:00, and the division drops that half day to give day 20458, which lasts until 16:00
// UTC.
std::int64_t Accounts::Today() const { return (clock_.Now() + rules::kServerUtcOffsetHours * kHour) / kDay; }

}  // namespace hangars::server

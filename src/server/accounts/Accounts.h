#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Clock.h"
#include "server/accounts/Account.h"

namespace hangars::server {

class Database;
class Random;
struct ServerSettings;

enum class Outcome { Win, Draw, Loss };

// What a match did to one of its players.
struct SeatResult {
    Outcome outcome = Outcome::Loss;
    std::int64_t coinChange = 0;
};

// Works out a match's results from its players' balances, both in seat order. It runs inside the store's
// transaction and must not call the store.
using SettlementRule = std::function<std::vector<SeatResult>(const std::vector<std::int64_t>& balances)>;

enum class Ranking { Coins, Today, AllTime };

struct RankingEntry {
    std::string id;
    std::string nickname;
    Record record;
    std::int64_t coins = 0;
};

enum class FreeCoins { BankruptHelp, DailyAward, LikeReward };

// Every balance held up against the coin changes written down for it.
struct BookCheck {
    int accounts = 0;
    std::vector<std::string> unbalanced;
};
enum class RenameResult { Failed, Renamed, Taken };
enum class PurchaseResult { Failed, Credited, AlreadyCredited, SomebodyElses };

// Every player's account, in SQLite. Whoever starts the server owns it, and the game thread and the web
// API's threads share it: each operation is one transaction, on disk when the call returns. An operation
// that the database fails is logged, changes nothing and reads as a refusal.
class Accounts {
public:
    static constexpr const char* kInMemory = ":memory:";

    // Opens or creates the database; throws std::runtime_error if it cannot.
    Accounts(const std::string& path, const ServerSettings& settings, const Clock& clock, Random& random);
    ~Accounts();

    // Who is who (Accounts.cpp).

    // The account of `id`, if it is bound to the token. An id that is not known, such as "guest", gets a new
    // account under a new id, unless `mayCreate` is false.
    std::optional<Account> LogIn(std::string_view id, std::string_view token, bool mayCreate = true);
    std::optional<Account> Find(std::string_view id);
    bool IsOwner(std::string_view id, std::string_view token);
    RenameResult Rename(std::string_view id, std::string_view nickname);
    // Replaces the player's photo. `number` must be the one after the account's photo number.
    bool SavePhoto(std::string_view id, int number, std::string_view png);
    std::optional<std::string> LoadPhoto(std::string_view id, int number);
    // Empty, with no account counted, if the database fails.
    BookCheck CheckBooks();

    // Matches and rankings (AccountsMatches.cpp).

    // Moves the coins and counts the results of all seats, or of none. `matchKey` names the match for good,
    // across restarts too; a key that is already settled changes nothing. False if nothing was stored.
    bool Settle(std::string_view matchKey, const std::vector<std::string>& ids, const SettlementRule& rule);
    // Buys `count` of an item for `price`, unless that would leave less than `coinsToKeep`.
    bool BuyThrowItem(std::string_view id, int item, int count, std::int64_t price, std::int64_t coinsToKeep);
    // Takes one from the player's stock; false if there is none.
    bool UseThrowItem(std::string_view id, int item);
    // Best first, from position `start` (0 is the top).
    std::vector<RankingEntry> Rankings(Ranking ranking, int start, int count);
    // 1 for the richest player.
    std::optional<int> CoinRank(std::string_view id);

    // Coins from outside a match (AccountsRewards.cpp). The first three return the coins granted, or 0.

    int GrantFreeCoins(std::string_view id, FreeCoins kind);
    int ClaimDailyReward(std::string_view id, bool isDoubled);
    int TakeTreasureBox(std::string_view id);
    bool RestartTreasureBox(std::string_view id);
    // The index of the prize won, or nothing once today's spins are used up. A `spinToken` that has won
    // before gets the same prize again without being paid again.
    std::optional<int> SpinWheel(std::string_view id, std::string_view spinToken);
    PurchaseResult CreditPurchase(std::string_view id, std::string_view orderId, std::string_view productId,
                                  std::int64_t coins);

private:
    // These run inside a transaction.
    std::optional<Account> Read(std::string_view id);
    std::optional<Account> Create(std::string_view token);
    bool IsBound(std::string_view id, std::string_view token);
    // Changes the balance and writes down why. False if there is no such account.
    bool ChangeCoins(std::string_view id, std::int64_t change, std::string_view reason);
    int DrawWheelPrize();

    // The number of the server day.
    std::int64_t Today() const;

    const ServerSettings& settings_;
    const Clock& clock_;
    Random& random_;
    std::unique_ptr<Database> database_;
};

}  // namespace hangars::server

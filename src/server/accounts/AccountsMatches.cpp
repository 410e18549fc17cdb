/*
 * Settles matches, trades throw items and ranks players, all on the tables that Accounts.cpp
 * reads. A settlement updates an account's totals, moves its coins through ChangeCoins and adds a
 * row to results. Those rows mark the match as settled and also feed the ranking of the day, while
 * the other rankings read the totals in accounts.
 */
#include <algorithm>

#include "server/accounts/Accounts.h"
#include "server/accounts/Database.h"

namespace hangars::server {
namespace {

// Each row is an id, a nickname, wins, draws, losses and coins.
std::vector<Database::Row> QueryRanking(Database& database, Ranking ranking, std::int64_t today, int start,
                                        int count) {
    switch (ranking) {
        case Ranking::Coins:
            // The id as the last sort key gives ties a fixed order, so a player is not repeated or
            // skipped between pages of an unchanged list.
            return database.Query(
                "SELECT id, nickname, wins, draws, losses, coins FROM accounts"
                " ORDER BY coins DESC, id LIMIT ? OFFSET ?",
                {count, start});
        case Ranking::Today:
            // Adds up the day's matches for each account. A player without a match that day has no
            // row to join and does not appear.
            return database.Query(
                "SELECT id, nickname, SUM(won), SUM(drew), SUM(lost), coins"
                "  FROM results JOIN accounts ON id = account WHERE day = ? GROUP BY account"
                " ORDER BY SUM(won) DESC, SUM(lost), id LIMIT ? OFFSET ?",
                {today, count, start});
        // Accounts that have never finished a match are left out, though they do appear in the
        // ranking by coins.
        case Ranking::AllTime:
            return database.Query(
                "SELECT id, nickname, wins, draws, losses, coins FROM accounts WHERE wins + draws + losses > "
                "0"
                " ORDER BY wins DESC, losses, id LIMIT ? OFFSET ?",
                {count, start});
    }
    return {};
}

}  // namespace

bool Accounts::Settle(std::string_view matchKey, const std::vector<std::string>& ids,
                      const SettlementRule& rule) {
    return database_->Transact([&] {
        // The check is in the same transaction as the inserts below, so two calls with one key
        // cannot both pass it.
        if (!database_->Query("SELECT 1 FROM results WHERE match_key = ?", {matchKey}).empty()) return false;

        std::vector<std::int64_t> balances;
        // All balances are read before anything is written. An unknown player or a wrong number of
        // results therefore returns false with nothing to undo.
        for (const std::string& id : ids) {
            const auto account = Read(id);
            if (!account) return false;
            balances.push_back(account->coins);
        }
        const std::vector<SeatResult> results = rule(balances);
        if (results.size() != ids.size()) return false;

        const std::int64_t today = Today();
        // With a balance of 300, a result of -500 is cut to -300 and leaves 0. Gains pass
        // unchanged.
        for (std::size_t seat = 0; seat < ids.size(); ++seat) {
            // Whatever the rule says, an account cannot go into debt.
            const std::int64_t change = std::max(results[seat].coinChange, -balances[seat]);
            const int won = results[seat].outcome == Outcome::Win ? 1 : 0;
            const int drew = results[seat].outcome == Outcome::Draw ? 1 : 0;
            const int lost = results[seat].outcome == Outcome::Loss ? 1 : 0;
            database_->Execute(
                "UPDATE accounts SET wins = wins + ?, draws = draws + ?, losses = losses + ? WHERE id = ?",
                {won, drew, lost, ids[seat]});
            ChangeCoins(ids[seat], change, "match");
            // Stores the change after the cut, so it agrees with what ChangeCoins did to the
            // balance.
            database_->Execute("INSERT INTO results VALUES (?, ?, ?, ?, ?, ?, ?)",
                               {matchKey, ids[seat], today, won, drew, lost, change});
        }
        return true;
    });
}

bool Accounts::BuyThrowItem(std::string_view id, int item, int count, std::int64_t price,
                            std::int64_t coinsToKeep) {
    return database_->Transact([&] {
        const auto account = Read(id);
        // The order matters: coins are taken only once the stock update has found its row, so an
        // unknown item costs nothing. With 500 coins and a price of 300, the purchase goes through
        // if coinsToKeep is 200 and is refused if it is 201.
        return account && account->coins - price >= coinsToKeep &&
               database_->Execute("UPDATE throw_items SET owned = owned + ? WHERE account = ? AND item = ?",
                                  {count, id, item}) &&
               ChangeCoins(id, -price, "throw items");
    });
}

bool Accounts::UseThrowItem(std::string_view id, int item) {
    return database_->Transact([&] {
        // The test for stock is part of the update itself. At 0 no row matches, the stock cannot
        // go negative and the call returns false.
        return database_->Execute(
            "UPDATE throw_items SET owned = owned - 1 WHERE account = ? AND item = ? AND owned > 0",
            {id, item});
    });
}

std::vector<RankingEntry> Accounts::Rankings(Ranking ranking, int start, int count) {
    return database_->Transact([&] {
        std::vector<RankingEntry> entries;
        // Every ranking query must return its columns in this same order.
        for (const auto& row : QueryRanking(*database_, ranking, Today(), start, count)) {
            entries.push_back(
                {row.Bytes(0), row.Bytes(1), {row.Int(2), row.Int(3), row.Int(4)}, row.Long(5)});
        }
        return entries;
    });
}

std::optional<int> Accounts::CoinRank(std::string_view id) {
    return database_->Transact([&]() -> std::optional<int> {
        const auto account = Read(id);
        if (!account) return std::nullopt;
        // Ties go by id, as in the list, so that the rank is the player's row there.
        const auto ahead =
            database_->Query("SELECT COUNT(*) FROM accounts WHERE coins >= ?1 AND (coins > ?1 OR id < ?2)",
                             {account->coins, id});
        // COUNT always gives one row, so the index is valid even when nobody is ahead, and the
        // rank is then 1. With balances of 900, 500 and 500, the later id of the tied two has two
        // players ahead and ranks 3.
        return ahead[0].Int(0) + 1;
    });
}

}  // namespace hangars::server

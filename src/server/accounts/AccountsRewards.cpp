#include <limits>

#include "server/Random.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/Database.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

constexpr Milliseconds kEver = std::numeric_limits<Milliseconds>::max();

// `coins`, at most `limit` times within any `window`.
struct Offer {
    std::string_view name;
    int coins = 0;
    int limit = 0;
    Milliseconds window = 0;
};

Offer OfferOf(FreeCoins kind, const FreeCoinSettings& settings) {
    switch (kind) {
        case FreeCoins::BankruptHelp:
            return {"bankrupt help", settings.bankruptHelp, settings.bankruptHelpLimit, kDay};
        case FreeCoins::DailyAward:
            return {"daily award", settings.dailyAward, settings.dailyAwardLimit, kDay};
        case FreeCoins::LikeReward:
            return {"like reward", settings.likeReward, 1, kEver};
    }
    return {};
}

}  // namespace

int Accounts::GrantFreeCoins(std::string_view id, FreeCoins kind) {
    const Offer offer = OfferOf(kind, settings_.freeCoins);
    return database_->Transact([&] {
        const auto account = Read(id);
        if (!account || offer.coins == 0) return 0;
        if (kind == FreeCoins::BankruptHelp && account->coins >= settings_.freeCoins.bankruptBelow) return 0;

        const Milliseconds now = clock_.Now();
        const auto granted = database_->Query(
            "SELECT COUNT(*) FROM free_coins WHERE account = ? AND kind = ? AND granted_at > ?",
            {id, offer.name, now - offer.window});
        if (granted[0].Int(0) >= offer.limit) return 0;

        database_->Execute("INSERT INTO free_coins VALUES (?, ?, ?)", {id, offer.name, now});
        ChangeCoins(id, offer.coins, offer.name);
        return offer.coins;
    });
}

int Accounts::ClaimDailyReward(std::string_view id, bool isDoubled) {
    return database_->Transact([&] {
        const auto account = Read(id);
        if (!account) return 0;
        const int claimed = account->claimedRewardDays;
        if (!database_->Execute("UPDATE accounts SET reward_run = ?1, reward_day = ?2"
                                " WHERE id = ?3 AND (reward_run = 0 OR reward_day < ?2)",
                                {claimed + 1, Today(), id})) {
            return 0;
        }
        const int coins = settings_.freeCoins.dailyRewards.at(claimed) * (isDoubled ? 2 : 1);
        ChangeCoins(id, coins, "daily reward");
        return coins;
    });
}

int Accounts::TakeTreasureBox(std::string_view id) {
    const TreasureBoxSettings& box = settings_.treasureBox;
    return database_->Transact([&] {
        if (!database_->Execute("UPDATE accounts SET box_started_at = ?1 WHERE id = ?2 AND ?1 - "
                                "box_started_at BETWEEN ?3 AND ?4",
                                {clock_.Now(), id, box.period, box.expiry})) {
            return 0;
        }
        const int coins = random_.Between(box.leastCoins, box.mostCoins);
        ChangeCoins(id, coins, "treasure box");
        return coins;
    });
}

// A box in any state can be restarted: a game that has just been launched takes its box for expired.
bool Accounts::RestartTreasureBox(std::string_view id) {
    return database_->Transact([&] {
        return database_->Execute("UPDATE accounts SET box_started_at = ? WHERE id = ?", {clock_.Now(), id});
    });
}

std::optional<int> Accounts::SpinWheel(std::string_view id, std::string_view spinToken) {
    return database_->Transact([&]() -> std::optional<int> {
        const auto earlier =
            database_->Query("SELECT prize FROM spins WHERE account = ? AND token = ?", {id, spinToken});
        if (!earlier.empty()) return earlier[0].Int(0);

        const std::int64_t today = Today();
        const auto spins =
            database_->Query("SELECT COUNT(*) FROM spins WHERE account = ? AND day = ?", {id, today});
        if (spins[0].Int(0) >= settings_.wheel.spinsPerDay) return std::nullopt;

        const int prize = DrawWheelPrize();
        if (!ChangeCoins(id, settings_.wheel.prizes[prize].coins, "wheel")) return std::nullopt;
        database_->Execute("INSERT INTO spins VALUES (?, ?, ?, ?)", {id, spinToken, today, prize});
        return prize;
    });
}

int Accounts::DrawWheelPrize() {
    const auto& prizes = settings_.wheel.prizes;
    int totalWeight = 0;
    for (const WheelPrize& prize : prizes) totalWeight += prize.weight;

    int ticket = random_.Between(0, totalWeight - 1);
    int index = 0;
    while (ticket >= prizes[index].weight) ticket -= prizes[index++].weight;
    return index;
}

PurchaseResult Accounts::CreditPurchase(std::string_view id, std::string_view orderId,
                                        std::string_view productId, std::int64_t coins) {
    return database_->Transact([&] {
        const auto earlier = database_->Query("SELECT account FROM orders WHERE id = ?", {orderId});
        if (!earlier.empty()) {
            return earlier[0].Bytes(0) == id ? PurchaseResult::AlreadyCredited
                                             : PurchaseResult::SomebodyElses;
        }
        if (!ChangeCoins(id, coins, "purchase")) return PurchaseResult::Failed;
        database_->Execute("INSERT INTO orders VALUES (?, ?, ?, ?)", {orderId, id, productId, clock_.Now()});
        return PurchaseResult::Credited;
    });
}

}  // namespace hangars::server

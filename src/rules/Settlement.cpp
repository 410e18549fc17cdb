#include "rules/Settlement.h"

#include <algorithm>
#include <cmath>

#include "rules/Bounds.h"

namespace hangars::rules {
namespace {

constexpr float kWinnerShare = 0.9f;
constexpr float kHouseShare = 0.1f;

// Single precision, with ties going to the even number. Every client must arrive at the same coin.
std::int64_t Share(std::int64_t pot, float share) {
    return static_cast<std::int64_t>(std::nearbyint(static_cast<float>(pot) * share));
}

// Within these bounds no pot can overflow, and a base below zero cannot make the losers gain.
std::int64_t Payable(const SettlementSeat& seat) { return BoundCoins(seat.coins); }
std::int64_t Stake(int coinsBase, int betRatio) {
    return std::int64_t{BoundCoinsAtOnce(coinsBase)} * BoundBetRatio(betRatio);
}

}  // namespace

Settlement SettleWin(const std::vector<SettlementSeat>& seats, int coinsBase, int betRatio) {
    Settlement settlement{.changes = std::vector<CoinChange>(seats.size())};
    std::int64_t stake = Stake(coinsBase, betRatio);
    std::int64_t pot = 0;
    CoinChange* winner = nullptr;
    for (std::size_t i = 0; i < seats.size(); ++i) {
        CoinChange& change = settlement.changes[i];
        if (seats[i].isWinner) {
            winner = &change;
            continue;
        }
        change.isBankrupt = Payable(seats[i]) < stake;
        stake = std::min(stake, Payable(seats[i]));
        change.amount = -stake;
        pot += stake;
    }
    if (winner) winner->amount = Share(pot, kWinnerShare);
    settlement.charge = Share(pot, kHouseShare);
    return settlement;
}

Settlement SettleDraw(const std::vector<SettlementSeat>& seats, int coinsBase) {
    Settlement settlement;
    for (const SettlementSeat& seat : seats) {
        settlement.changes.push_back({.amount = -std::min(Stake(coinsBase, 1), Payable(seat))});
    }
    return settlement;
}

}  // namespace hangars::rules

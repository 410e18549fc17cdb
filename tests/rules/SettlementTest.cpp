/*
 * Feeds seat balances, a base and a ratio to the settlement rules and checks, seat by seat, who
 * gains or loses what, and how much is held back as the charge. AmountsOf strips a result down to
 * its amounts in seat order, so that one comparison covers every seat. A seat is written as its
 * balance, with true added for the winner.
 */
#include <limits>

#include <gtest/gtest.h>

#include "rules/Settlement.h"

namespace hangars::rules {
namespace {

using Amounts = std::vector<std::int64_t>;

Amounts AmountsOf(const Settlement& settlement) {
    Amounts amounts;
    for (const CoinChange& change : settlement.changes) amounts.push_back(change.amount);
    return amounts;
}

TEST(Settlement, TheWinnerTakesNineTenthsOfWhatTheLosersCanPay) {
    // The stake is base times ratio, and a loser who is short pays all they have. That lowers the
    // stake for the seats after: 200, 50 and 50 make 300, of which the winner gets 270 and 30 is
    // the charge. Winnings and charge are rounded separately and need not add up: of 15, 13.5
    // becomes 14 and 1.5 becomes 2.
    const struct {
        const char* what;
        std::vector<SettlementSeat> seats;
        int base;
        int ratio;
        Amounts amounts;
        int charge;
    } cases[] = {
        {"a poor loser", {{150}, {0, true}}, 100, 2, {-150, 135}, 15},
        {"lowers the stake of later losers",
         {{1000}, {50}, {9, true}, {1000}},
         200,
         1,
         {-200, -50, 270, -50},
         30},
        {"4.5 rounds to even", {{0, true}, {99}}, 5, 1, {4, -5}, 0},
        {"13.5 rounds to even", {{0, true}, {99}}, 15, 1, {14, -15}, 2},
        {"22.5 rounds to even", {{0, true}, {99}}, 25, 1, {22, -25}, 2},
        {"no winner", {{500}, {500}}, 100, 1, {-100, -100}, 20},
        {"a friend game", {{500, true}, {500}}, 0, 1, {0, 0}, 0},
        {"a base below zero", {{500, true}, {500}}, -100, 1, {0, 0}, 0},
        {"a ratio below zero", {{500, true}, {500}}, 100, -2, {0, 0}, 0},
    };
    for (const auto& each : cases) {
        const Settlement settlement = SettleWin(each.seats, each.base, each.ratio);
        EXPECT_EQ(AmountsOf(settlement), each.amounts) << each.what;
        EXPECT_EQ(settlement.charge, each.charge) << each.what;
    }
}

TEST(Settlement, OnlyASeatThatCannotPayIsBankrupt) {
    // Paying a whole balance of 200 is no bankruptcy. The next seat is one coin short, which
    // lowers the stake to 199, and the third can meet that in full.
    const Settlement settlement = SettleWin({{200}, {199}, {199}, {0, true}}, 200, 1);

    EXPECT_FALSE(settlement.changes[0].isBankrupt);
    EXPECT_TRUE(settlement.changes[1].isBankrupt);
    EXPECT_FALSE(settlement.changes[2].isBankrupt);
}

TEST(Settlement, ADrawCostsEverybodyTheBaseButLeavesNoDebt) {
    EXPECT_EQ(AmountsOf(SettleDraw({{5000}, {300}}, 500)), (Amounts{-500, -300}));
    EXPECT_EQ(AmountsOf(SettleDraw({{5000}, {300}}, -500)), (Amounts{0, 0}));
}

TEST(Settlement, BalancesAndStakesAtTheLimitsNeitherWrapNorPayALoser) {
    constexpr std::int64_t kRich = std::numeric_limits<std::int64_t>::max();
    constexpr int kMost = std::numeric_limits<int>::max();
    // The product of the two limits, about 4.6e18, still fits 64 bits, but three such losses come
    // to about 1.4e19, which does not.
    const Settlement settlement = SettleWin({{kRich}, {kRich}, {kRich, true}, {kRich}}, kMost, kMost);

    for (const std::size_t loser : {0, 1, 3}) EXPECT_LT(settlement.changes[loser].amount, 0);
    EXPECT_GT(settlement.changes[2].amount, 0);
    EXPECT_GT(settlement.charge, 0);
}

}  // namespace
}  // namespace hangars::rules

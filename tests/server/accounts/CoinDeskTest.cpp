/*
 * Sends commands to the coin desk on Ann's behalf and compares the replies with her balance in the
 * account store. The helpers check the reply's code, then return its contents or the change in
 * balance, so a reply that reports a payment different from the booked one is caught. Tests move
 * the fixture's clock by hand, which lets them probe daily limits and waiting times to the
 * millisecond.
 */
#include <gmock/gmock.h>

#include "rules/ServerConstants.h"
#include "server/AccountsFixture.h"
#include "server/accounts/CoinDesk.h"
#include "support/ActionWords.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

class CoinDeskTest : public AccountsFixture {
protected:
    net::Object Ask(const std::string& command, const net::Object& params = {}) {
        // Wheel commands have a handler of their own, chosen by their prefix.
        const auto reply = command.starts_with("alw.") ? desk.HandleWheelRequest(ann, command, params)
                                                       : desk.HandleZoneRequest(ann, command, params);
        // The reply is named after the part behind the first dot: "alw.lsp" is answered by "lsp".
        // Without a dot, npos + 1 wraps to 0 and the whole command is expected.
        EXPECT_EQ(reply.value().code, command.substr(command.find('.') + 1));
        return reply.value().params;
    }

    // What the request added to Ann's balance.
    std::int64_t Gain(const std::string& command) {
        const std::int64_t before = Coins(ann);
        Ask(command);
        return Coins(ann) - before;
    }

    // Asks for far too much, and checks that the reply tells what was really paid.
    int AskForFree(const std::string& kind) {
        const std::int64_t before = Coins(ann);
        const net::Object reply =
            Ask(ServerConstants::ADD_FREE_COINS,
                net::Object().PutString(ServerKeys::kFreeCoinKind, kind).PutInt(ServerKeys::kCoins, 999'999));
        EXPECT_EQ(reply.GetInt(ServerKeys::kCoins), Coins(ann) - before);
        EXPECT_EQ(reply.GetBool(ServerKeys::kIsGranted), Coins(ann) > before);
        if (reply.GetBool(ServerKeys::kIsGranted)) {
            EXPECT_EQ(reply.GetString(ServerKeys::kFreeCoinKind), kind);
        }
        return reply.GetInt(ServerKeys::kCoins);
    }

    int Spin(const std::string& token) {
        return Ask(Command(ServerConstants::ACT_LUCKY_WHEEL, ServerConstants::LW_SPIN),
                   net::Object().PutString(ServerKeys::kWheelToken, token))
            .GetInt(ServerKeys::kWheelRewardIndex, 99);
    }

    // The default of -1 is no possible count of days, so a missing key cannot pass for zero.
    int ClaimedDays() { return CoinDesk::LoginData(Get(ann)).GetInt(ServerKeys::kCheckedDays, -1); }

    CoinDesk desk{settings, accounts};
};

TEST_F(CoinDeskTest, TheLoginReplyTellsTheAccountAsItIsNow) {
    Beat(ann, bob, 100);
    accounts.UseThrowItem(ann, 1);
    accounts.BuyThrowItem(ann, 3, 5, 250, 0);
    accounts.Rename(ann, "Ann");
    accounts.CreditPurchase(ann, "order", "pack", 7000);

    const net::Object data = CoinDesk::LoginData(Get(ann));
    EXPECT_EQ(data.GetString(ServerKeys::kNickname), "Ann");
    EXPECT_EQ(data.GetString(ServerKeys::kPhotoId), "avatar_grey");
    // 5000 + 100 won - 250 for the throw items + 7000 bought = 11,850.
    EXPECT_EQ(data.GetLong(ServerKeys::kCoins), 11'850);
    EXPECT_THAT(data.GetIntArray(ServerKeys::kGameRecords), testing::ElementsAre(1, 0, 0));
    EXPECT_EQ((std::array{data.GetInt(ServerKeys::kEggs), data.GetInt(ServerKeys::kBombs),
                          data.GetInt(ServerKeys::kDung), data.GetInt(ServerKeys::kTomatoes)}),
              (std::array{3, 2, 3, 8}));
    EXPECT_TRUE(data.GetBool(ServerKeys::kIsAdFree));
    // Bob has bought nothing. The default of true makes a missing key fail here.
    EXPECT_FALSE(CoinDesk::LoginData(Get(bob)).GetBool(ServerKeys::kIsAdFree, true));
}

TEST_F(CoinDeskTest, AtMostTwoDailyAwardsFallWithinAnyTwentyFourHours) {
    EXPECT_EQ(AskForFree("daw"), 1000);
    clock.Advance(kHour);
    EXPECT_EQ(AskForFree("daw"), 1000);
    // Now one millisecond short of 24 hours after the first award, so both awards still count.
    clock.Advance(23 * kHour - 1);
    EXPECT_EQ(AskForFree("daw"), 0);
    clock.Advance(1);
    EXPECT_EQ(AskForFree("daw"), 1000);
    // The first award has left the window, but the one from an hour later and the new one fill it
    // again.
    EXPECT_EQ(AskForFree("daw"), 0);
}

TEST_F(CoinDeskTest, BankruptHelpNeedsABalanceBelowTwoHundredAndComesFourTimesADay) {
    Beat(bob, ann, 4800);
    // Ann has exactly 200 coins left, which is not below the limit.
    EXPECT_EQ(AskForFree("bkr"), 0);
    for (const int expected : {1000, 1000, 1000, 1000, 0}) {
        // Brings Ann back to 199 before each request; after a grant she has 1199 and loses 1000.
        Beat(bob, ann, Coins(ann) - 199);
        EXPECT_EQ(AskForFree("bkr"), expected);
    }
    clock.Advance(kDay);
    // Ann still has 199 coins, as the fifth request paid nothing, so the daily limit alone
    // decides.
    EXPECT_EQ(AskForFree("bkr"), 1000);
}

TEST_F(CoinDeskTest, TheLikeRewardComesOnceAndUnknownRequestsPayNothing) {
    EXPECT_EQ(AskForFree("fbl"), 1000);
    clock.Advance(1000 * kDay);
    EXPECT_EQ(AskForFree("fbl"), 0);
    EXPECT_EQ(AskForFree("gold"), 0);
    // Unlike an unknown kind of free coins, which is answered with zero, these get no reply from
    // the zone handler, not even the one with the wheel's prefix.
    for (const char* command : {"", "tt", "tb.", "dr.tt", "alw.lsp"}) {
        EXPECT_FALSE(desk.HandleZoneRequest(ann, command, {})) << command;
    }
}

TEST_F(CoinDeskTest, TheDailyRewardClimbsForSevenDaysAndStartsAgain) {
    int day = 0;
    for (const int coins : {200, 300, 400, 500, 700, 1000, 2000, 200}) {
        EXPECT_EQ(ClaimedDays(), day % 7);
        EXPECT_EQ(Gain(Command(ServerConstants::ACT_DAILYREWARD, ServerConstants::DAILYREWARD_NORMAL_CLAIM)),
                  coins);
        // This step and the one below work because the clock stands at the start of a server day:
        // one millisecond less than a day stays within it, and one more begins the next.
        clock.Advance(kDay - 1);
        EXPECT_EQ(Gain(Command(ServerConstants::ACT_DAILYREWARD, ServerConstants::DAILYREWARD_DOUBLE_CLAIM)),
                  0)
            << "the same server day";
        // Runs from 1 to 7 and then back to 1: the seventh claim has day 6 and gives 7, the eighth
        // has day 7 and gives 1.
        EXPECT_EQ(ClaimedDays(), day++ % 7 + 1);
        clock.Advance(1);
    }
    // The second step of the new round, 300, doubled.
    EXPECT_EQ(Gain(Command(ServerConstants::ACT_DAILYREWARD, ServerConstants::DAILYREWARD_DOUBLE_CLAIM)),
              600);

    // Two days on, a whole server day has passed without a claim, which breaks the series.
    clock.Advance(2 * kDay);
    EXPECT_EQ(ClaimedDays(), 0);
    EXPECT_EQ(Gain(Command(ServerConstants::ACT_DAILYREWARD, ServerConstants::DAILYREWARD_NORMAL_CLAIM)),
              200);
}

TEST_F(CoinDeskTest, TheTreasureBoxOpensBetweenFourAndTwentyEightHours) {
    EXPECT_EQ(Ask(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_TAKE))
                  .GetString(ServerKeys::kTreasureBoxData),
              "0")
        << "never started";

    // Both limits are inclusive, so each is tried exactly and one millisecond outside.
    const std::pair<Milliseconds, bool> cases[] = {
        {4 * kHour - 1, false}, {4 * kHour, true}, {28 * kHour, true}, {28 * kHour + 1, false}};
    for (const auto& [wait, opens] : cases) {
        // The clock runs on between cases, so each wait is counted from this restart.
        EXPECT_EQ(Ask(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_RESET))
                      .GetString(ServerKeys::kTreasureBoxData),
                  "1");
        clock.Advance(wait);
        const std::int64_t before = Coins(ann);
        const int coins =
            std::stoi(Ask(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_TAKE))
                          .GetString(ServerKeys::kTreasureBoxData));
        EXPECT_TRUE(opens ? coins >= 100 && coins <= 500 : coins == 0) << wait << " ms gave " << coins;
        // Asking again pays nothing, whether the box was just emptied or did not open.
        EXPECT_EQ(Gain(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_TAKE)), 0);
        EXPECT_EQ(Coins(ann), before + coins);
    }
}

TEST_F(CoinDeskTest, TheWheelPaysTheListedPrizeOncePerTokenAndThreeTimesADay) {
    const auto prizes = Ask(Command(ServerConstants::ACT_LUCKY_WHEEL, ServerConstants::LW_GET_SETTINGS))
                            .GetObjectArray(ServerKeys::kWheelPrizes);
    ASSERT_EQ(prizes.size(), 8U);
    EXPECT_EQ(Spin(""), -1);
    EXPECT_EQ(Spin(std::string(5000, 'x')), -1);

    std::int64_t expected = 5000;
    for (const char* token : {"a", "b", "c"}) {
        const int prize = Spin(token);
        expected += prizes.at(prize).GetInt(ServerKeys::kWheelQuantity);
        // A repeated token gives the same prize again without paying; the balance check below
        // would show a second payment.
        EXPECT_EQ(Spin(token), prize);
    }
    EXPECT_EQ(Spin("d"), -1);
    EXPECT_TRUE(accounts.SpinWheel(bob, "a")) << "tokens and limits are each player's own";

    clock.Advance(kDay);
    // An old token still repeats its prize a day later, and only the new token "e" adds coins.
    EXPECT_GE(Spin("a"), 0);
    EXPECT_EQ(Coins(ann), expected);
    EXPECT_GE(Spin("e"), 0);
    EXPECT_GT(Coins(ann), expected);
}

TEST_F(CoinDeskTest, PrizesComeAsOftenAsTheirWeightsSay) {
    // The second number of each prize is its weight: 500 spins * 1 / 5 gives about 100 for the
    // outer two. The daily limit is raised so that no spin is refused.
    settings.wheel = {.spinsPerDay = 500, .prizes = {{1, 1}, {2, 3}, {3, 1}}};
    std::array<int, 3> counts{};
    // A refused spin's -1 would become a huge index, and at() would throw.
    for (int i = 0; i < 500; ++i) ++counts.at(Spin(std::to_string(i)));
    EXPECT_NEAR(counts[0], 100, 35);
    EXPECT_NEAR(counts[2], 100, 35);
}

}  // namespace
}  // namespace hangars::server

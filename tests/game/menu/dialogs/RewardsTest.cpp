/*
 * Tests the daily rewards calendar and the popups around it that give coins, by tapping through
 * them against a server whose clock the test moves. A claim reaches the saved balance with the
 * next login, so the tests relaunch before they compare coins. Time has two sources here:
 * server.Step makes hours pass for rewards and timers, while game.Wait plays the frames that
 * animations need.
 */
#include "engine/sound/SilentSound.h"
#include "game/menu/SignedIn.h"
#include "game/menu/dialogs/DialogDailyRewards.h"
#include "game/menu/dialogs/DialogFreeCoin.h"

namespace hangars {
namespace {

using ui::Localize;

class DailyRewards : public SignedIn {
protected:
    // The calendar is reached through the free coins dialog, so both taps are needed, starting
    // from the main menu.
    void Open() {
        Tap("BtnFreeCoin");
        Tap("BtnDailyRewards");
    }
};

TEST_F(DailyRewards, AClaimAndADoubledOneArriveWithTheNextLogin) {
    Open();
    Tap("BtnClaim");
    EXPECT_FALSE(game.IsShown("BtnClaim"));
    Tap("DialogDailyRewards/BtnOk");
    EXPECT_TRUE(IsOnUsableMainMenu());

    // A day later the second reward is due, and the relaunch brings in the first: 5,000 + 200.
    server.Step(24 * kHour);
    Relaunch();
    EXPECT_EQ(SavedCoins(), kStartingCoins + 200);
    Open();
    EXPECT_TRUE(game.IsShown("Day1/Claimed"));
    EXPECT_FALSE(game.IsShown("Day2/Claimed"));
    Tap("BtnClaimDouble");
    game.WaitFor("BtnFinishAdvert");
    Tap("BtnFinishAdvert");
    EXPECT_TRUE(game.IsShown("AlreadyClaimed"));

    // ExpectBalance compares the save before it relaunches by itself, so the doubled claim needs
    // this login first. The sum is 5,000 + 200 + 600 = 5,800.
    Relaunch();
    ExpectBalance(kStartingCoins + 200 + 2 * 300);
}

TEST_F(DailyRewards, TheCalendarShowsWhatThisServerPays) {
    server.GoDown();
    // Relaunch would wait for a login that cannot come while the server is down, so the game is
    // killed and launched by hand.
    game.Kill();
    game.Launch();
    Open();
    EXPECT_EQ(game.TextOf("Day1/LblReward"), Localize("dr_coins", 200)) << "the game's own before a login";
    Tap("DialogDailyRewards/BtnClose");

    server.ComeUp();
    server.settings.freeCoins.dailyRewards = {900, 150, 160, 170, 180, 190, 210};
    Relaunch();
    Open();
    EXPECT_EQ(game.TextOf("Day1/LblReward"), Localize("dr_coins", 900));
    EXPECT_EQ(game.TextOf("Day2/LblReward"), Localize("dr_coins", 150));
    EXPECT_EQ(game.TextOf("Day7/LblReward"), Localize("dr_coins", 210));
    Tap("BtnClaim");
    Relaunch();
    ExpectBalance(kStartingCoins + 900);
}

TEST_F(DailyRewards, TheButtonsComeBackAtTheServersMidnight) {
    Open();
    Tap("BtnClaim");
    // The server's midnight lies between the two steps: a minute short of twelve hours the button
    // is still hidden, and with the last minute it returns.
    server.Step(12 * kHour - 60);
    game.Wait(0.1);
    EXPECT_FALSE(game.IsShown("BtnClaim"));
    server.Step(60);
    game.Settle();
    EXPECT_TRUE(game.IsShown("BtnClaim"));
}

TEST_F(DailyRewards, AVideoLeftEarlyLeavesTheClaimOpen) {
    Open();
    // Closed before the video has run its length.
    game.Tap("BtnClaimDouble");
    Tap("BtnCloseAdvert");
    game.WaitFor("BtnClaimDouble", /*mostSeconds=*/10);

    // This time the dialog is closed without waiting for the button to return, and opening it
    // again must still offer the claim.
    game.Tap("BtnClaimDouble");
    Tap("BtnCloseAdvert");
    Tap("DialogDailyRewards/BtnClose");
    Open();
    EXPECT_TRUE(game.CanTap("BtnClaim"));
    ExpectBalance(kStartingCoins);
}

TEST_F(DailyRewards, AClaimThatCannotBeSentIsNotCounted) {
    Open();
    Tap("BtnClaimDouble");
    // The connection goes while the video runs, so the claim fails at the moment it would be sent,
    // after the video has been watched to its end.
    server.GoDown();
    game.WaitFor("BtnFinishAdvert");
    Tap("BtnFinishAdvert");
    EXPECT_EQ(CloseMessage(), Localize("no_connection"));

    for (const char* button : {"BtnClaim", "BtnClaimDouble"}) {
        Tap(button);
        EXPECT_EQ(CloseMessage(), Localize("no_connection"));
    }
    EXPECT_FALSE(game.IsShown("AlreadyClaimed"));
}

TEST_F(DailyRewards, TheRunStartsAfreshAfterAMissedDayOrTheSeventh) {
    // The days claimed so far, the days from the midnight of the last claim to the check, and the
    // claimed days that should remain.
    struct Case {
        int claimed, daysLater, left;
    };
    Open();
    GameUtil& state = GameUtil::GetInstance();
    state.DailyRewardCheckedTime = DialogDailyRewards::getServerResetTime();
    const WallTime midnight = DialogDailyRewards::SetTimeToZero(state.DailyRewardCheckedTime);
    // Three days claimed survive to the next day but not a day more. A full week stays on show for
    // the rest of its day and is cleared on the following one.
    for (const Case each : {Case{3, 1, 3}, {3, 2, 0}, {7, 0, 7}, {7, 1, 0}}) {
        // Set anew for each case, because the check before may have cleared it.
        state.CheckedDays = each.claimed;
        game.The<DialogDailyRewards>().RunTimeCheckReset(midnight + each.daysLater * 24 * kHour);
        EXPECT_EQ(state.CheckedDays, each.left) << each.claimed << " days, " << each.daysLater << " later";
    }
}

using CoinPopups = SignedIn;

TEST_F(CoinPopups, EveryWayOutLeavesTheMenuUsable) {
    const std::vector<std::vector<const char*>> walks{
        {"BtnFreeCoin", "DialogFreeCoin/BtnClose"},
        {"BtnFreeCoin", "BtnMoney", "GUIShop/BtnBack"},
        {"BtnFreeCoin", "BtnDailyRewards", "DialogDailyRewards/BtnClose"},
        {"BtnFreeCoin", "BtnDailyRewards", "BtnMoney", "GUIShop/BtnBack"},
        {"BtnTreasureBox", "BtnTreasureBox", "DialogTreasureBox/BtnOk"},
        {"BtnTreasureHelp", "DialogTreasureBox/BtnClose"},
    };
    // The walks share one game, so each has to end on the main menu for the next to find its first
    // button. In the treasure box walk the first tap starts the timer and the second opens the
    // dialog.
    for (const auto& walk : walks) {
        for (const char* button : walk) Tap(button);
        EXPECT_TRUE(IsOnUsableMainMenu()) << walk.back();
    }

    Tap("BtnFreeCoin");
    // Called directly instead of through a tap on a button.
    game.The<DialogFreeCoin>().BtnOKClicked();
    game.Settle();
    EXPECT_TRUE(IsOnUsableMainMenu());
}

TEST_F(CoinPopups, TheTreasureBoxPaysAfterFourHours) {
    Tap("BtnTreasureBox");
    server.Step(4 * kHour - 60);
    Tap("BtnTreasureBox");
    // One minute was left, less the time the taps took, so the prefix accepts 50 to 59 seconds.
    EXPECT_THAT(game.TextOf("DialogTreasureBox/LblTimer"), testing::StartsWith("0:00:5"));
    Tap("DialogTreasureBox/BtnOk");

    server.Step(60);
    // Tap of the fixture would settle until the coins are gone, and their label could no longer be
    // read.
    game.Tap("BtnTreasureBox");
    game.WaitFor("CoinEffect");
    // The prize is not fixed in this test, so it is worked out from the server's balance, which
    // has been paid by the time the coins appear.
    const std::int64_t prize = ServerCoins() - kStartingCoins;
    EXPECT_GT(prize, 0);
    EXPECT_EQ(game.TextOf("CoinEffect/LblCoins"), fmt::format("+{}", prize));
    game.Settle();
    EXPECT_FALSE(game.IsShown("CoinEffect"));
    ExpectBalance(kStartingCoins + prize);
}

TEST_F(CoinPopups, TheCoinsFallWithNineChimesAndAreGoneFourSecondsLater) {
    const auto chimes = [this] {
        return static_cast<SilentSound&>(game.Use().Audio()).TimesPlayed("Audio/GetCoins");
    };
    Tap("BtnTreasureBox");
    server.Step(4 * kHour);
    const int before = chimes();
    game.Tap("BtnTreasureBox");
    game.WaitFor("CoinEffect");
    // The first chime comes with the coins, then one every 0.22 s (a wait ends on a frame, a little later).
    EXPECT_EQ(chimes() - before, 1);
    // Chime n comes (n - 1) * 0.22 s after the first: the eighth at 1.54 s and the ninth at 1.76
    // s, so 1.7 s lies between them.
    game.Wait(1.7);
    EXPECT_EQ(chimes() - before, 8);
    game.Wait(0.3);
    EXPECT_EQ(chimes() - before, 9);
    // This makes 3.9 s since the coins appeared, just short of their four seconds; the next wait
    // passes them.
    game.Wait(1.9);
    EXPECT_TRUE(game.IsShown("CoinEffect"));
    game.Wait(0.3);
    EXPECT_FALSE(game.IsShown("CoinEffect"));
    EXPECT_EQ(chimes() - before, 9);
}

TEST_F(CoinPopups, WithTheServerDownTheTreasureBoxSaysSoEveryTime) {
    server.GoDown();
    game.Wait(1);
    // The second round shows that a failed attempt does not leave the box stuck.
    for (int attempt = 0; attempt < 2; ++attempt) {
        Tap("BtnTreasureBox");
        EXPECT_EQ(CloseMessage(), Localize("fail_to_connect"));
        EXPECT_TRUE(IsOnUsableMainMenu());
    }
}

}  // namespace
}  // namespace hangars

/*
 * Plays the lucky wheel against a test server, from the menu to the spin and back. Rig fixes the
 * winning slice on the server, Visit opens the wheel, and Spin taps and waits for the stop. The
 * tests then compare figures that must agree: the slice under the pointer, the coins on screen,
 * the coins the game saved and the balance on the server. Delays, stalls and a stopped server
 * check that the figures still agree when the link misbehaves.
 */
#include <limits>

#include "engine/sound/SilentSound.h"
#include "game/menu/SignedIn.h"
#include "game/services/AudioUtil.h"
#include "game/services/NumberText.h"
#include "game/wheel/DialogMessage.h"
#include "game/wheel/GameManager.h"
#include "game/wheel/RewardIns.h"
#include "game/wheel/UISpinningWheel.h"
#include "net/Client.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

class LuckyWheel : public SignedIn {
protected:
    void Visit() {
        game.Tap("BtnLuckySpin");
        game.WaitForScene(GameUtil::SCENE_LUCKYSPIN);
        game.Wait(0.2);
    }

    void GoBack() {
        game.Tap("UILuckyWheelScene/BtnBack");
        ExpectTheMenu();
    }

    void ExpectTheMenu() {
        game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
        game.Settle();
        EXPECT_FALSE(game.IsShown("UILuckyWheelScene"));
        EXPECT_FALSE(game.IsShown("UISpinningWheel"));
    }

    // Slices of 100, 200 and so on, of which only one can win.
    void Rig(int sliceCount, int winner) {
        server.settings.wheel.prizes.clear();
        // Weight 1 against 0 makes the draw certain: Rig(4, 2) gives 100, 200, 300 and 400, and
        // 300 wins.
        for (int slice = 0; slice < sliceCount; ++slice) {
            server.settings.wheel.prizes.push_back({(slice + 1) * 100, slice == winner ? 1 : 0});
        }
    }

    UISpinningWheel& Wheel() { return game.The<UISpinningWheel>(); }

    void WaitForTheStop() {
        game.WaitUntil([this] { return Wheel().CanSpin() && !Wheel().IsWaiting(); });
    }

    void Spin() {
        game.Tap("BtnSpin");
        WaitForTheStop();
        game.Wait(1.6);
    }

    // Read off the picture: the figure that points straight up at the pointer, or nothing.
    std::string UnderThePointer() {
        for (const RewardIns* slice : game.Find("RewardRoot").GetAllInChildren<RewardIns>()) {
            // A slice extends from its own angle through 360 times its fill, so its middle lies
            // half of that back. With a fill of 0.25 and an angle of 45 the middle is 45 - 45 = 0,
            // straight up.
            const float middle = slice->gameObject->Angle() - 180 * slice->_Image->fillAmount;
            const float lean = slice->_Text->gameObject->Angle() - 90;
            // Angles are compared modulo 360, so 359.999 counts as -0.001. Absolute values are
            // added so that two opposite errors cannot cancel out.
            if (std::abs(std::remainder(middle, 360)) + std::abs(std::remainder(lean, 360)) < 0.01) {
                return slice->_Text->Text();
            }
        }
        return "";
    }

    std::string Sign() { return game.TextOf("LblStatus"); }
    std::string CoinsShown() { return game.TextOf("UILuckyWheelScene/LblCoin"); }
    int TimesPlayed(const std::string& clip) {
        return dynamic_cast<SilentSound&>(game.Use().Audio()).TimesPlayed(clip);
    }
};

TEST_F(LuckyWheel, OnEveryVisitItStopsOnTheSliceThatWasCredited) {
    struct Case {
        int slices;
        int winner;
        double frameSeconds;
    };
    // The last but one has the shortest stretch in which to start the stop, and frames that stride past it.
    constexpr Case kCases[] = {{4, 0, 0.02},  {4, 2, 0.02},   {8, 7, 1 / 60.0}, {7, 3, 0.05},
                               {14, 7, 0.05}, {24, 13, 0.25}, {1, 0, 0.05}};
    // One spin for each case, as all of them draw on the same daily allowance.
    server.settings.wheel.spinsPerDay = std::size(kCases);
    std::int64_t coins = kStartingCoins;
    for (const Case& wheel : kCases) {
        SCOPED_TRACE(fmt::format("slice {} of {}", wheel.winner, wheel.slices));
        // Prizes are set before the visit, because the wheel keeps the slices it had on entry.
        Rig(wheel.slices, wheel.winner);
        Visit();
        EXPECT_EQ(CoinsShown(), FormatThousands(coins));
        EXPECT_EQ(std::ssize(game.Find("RewardRoot").Children()), wheel.slices);

        game.frameSeconds = wheel.frameSeconds;
        Spin();
        // Counted in frames, so that the slowest case gets 7.5 seconds and the usual one 0.6.
        game.Wait(30 * wheel.frameSeconds);
        game.frameSeconds = 0.02;

        const int prize = (wheel.winner + 1) * 100;
        coins += prize;
        EXPECT_EQ(UnderThePointer(), FormatThousands(prize));
        EXPECT_LT(game.Find("Pointer").localAngle, 2);
        EXPECT_EQ(CoinsShown(), FormatThousands(coins));
        EXPECT_EQ(Sign(), ui::Localize("wheel_won", FormatThousands(prize)));
        GoBack();
        EXPECT_TRUE(IsOnUsableMainMenu());
        EXPECT_FALSE(GameUtil::GetInstance().smartFox->IsInRoom());
    }
    ExpectBalance(coins);
}

TEST_F(LuckyWheel, GivesAsManySpinsADayAsItSays) {
    server.settings.wheel.spinsPerDay = 4;
    Rig(4, 1);
    Visit();
    EXPECT_EQ(game.TextOf("LblSpinsPerDay"), "4 free spins every day");
    for (int spin = 0; spin < 4; ++spin) Spin();

    // The fifth tap changes neither wheel nor coins: four wins of 200 on top of 5,000 make 5,800.
    game.Tap("BtnSpin");
    game.Settle();
    EXPECT_EQ(Sign(), ui::Localize("wheel_no_spins"));
    EXPECT_EQ(UnderThePointer(), "200");
    EXPECT_EQ(CoinsShown(), "5,800");
    ExpectBalance(5800);
}

TEST_F(LuckyWheel, AddsThePrizeToCoinsThatWereGainedOnTheMenu) {
    // Server and game both get the new balance; the prize of 100 must go on top of 7000, not of
    // the starting 5000.
    SetServerCoins(Id(), 7000);
    GameUtil::GetInstance().SaveCoins(7000);
    Rig(4, 0);
    Visit();
    Spin();
    ExpectBalance(7100);
}

TEST_F(LuckyWheel, ARequestThatWasSentThreeTimesIsCreditedOnce) {
    Rig(4, 2);
    Visit();
    Wheel().TokenThreshold = 1;
    // The round trip takes about 2.5 seconds against a threshold of 1, so requests leave at about
    // 0, 1 and 2 seconds, before the first answer is back. Three answers follow, but 300 is added
    // once.
    game.Link().SetDelay(1250, 1250);
    game.Tap("BtnSpin");
    game.Wait(0.1);
    EXPECT_FALSE(game.CanTap("BtnSpin"));
    EXPECT_TRUE(game.CanTap("UILuckyWheelScene/BtnBack"));
    WaitForTheStop();
    game.Wait(2);

    EXPECT_THAT(game.log, testing::Contains(testing::HasSubstr("-- OnSpinResponse")).Times(3));
    EXPECT_TRUE(Wheel().CanSpin());
    EXPECT_EQ(CoinsShown(), "5,300");
    game.Link().SetDelay(0, 0);
    ExpectBalance(5300);
}

TEST_F(LuckyWheel, ALateRepeatIsNotTakenForTheAnswerToTheNextSpin) {
    Rig(4, 0);
    Visit();
    Wheel().TokenThreshold = 0.5F;
    game.Link().SetDelay(1200, 1200);
    game.Tap("BtnSpin");
    // With 0.5 seconds between tries the wheel gives up after about 1.5, before the first answer
    // is due at 2.4.
    WaitForTheStop();
    EXPECT_EQ(Sign(), ui::Localize("wheel_no_answer"));
    EXPECT_EQ(SavedCoins(), kStartingCoins);

    Rig(4, 3);
    // Longer than the round trip, so this spin needs no repeat. The old answers, for slice 0,
    // arrive while it waits; taking one of them would stop the wheel on 100.
    Wheel().TokenThreshold = 5;
    Spin();
    EXPECT_EQ(UnderThePointer(), "400");

    // The spin that was given up was paid all the same.
    game.Link().SetDelay(0, 0);
    Relaunch();
    ExpectBalance(5500);
}

TEST_F(LuckyWheel, ARepeatThatCouldNotGoOutIsNotWaitedForLater) {
    Rig(4, 0);
    Visit();
    Wheel().TokenThreshold = 1;
    game.Link().SetDelay(1400, 1400);
    game.Tap("BtnSpin");
    // For the first repeat the wheel's room is out of reach, and it is dropped; the second goes out.
    net::Room& room = *GameUtil::GetInstance().sfsRoom;
    room.isJoined = false;
    game.WaitUntil([this] { return game.HasLogged("Try another resquest"); });
    room.isJoined = true;
    WaitForTheStop();
    game.Settle();
    EXPECT_EQ(UnderThePointer(), "100");

    game.Link().SetDelay(0, 0);
    Rig(4, 3);
    const std::size_t linesBefore = game.log.size();
    Spin();
    EXPECT_EQ(UnderThePointer(), "400");
    EXPECT_EQ(CoinsShown(), "5,500");
    // The first spin logged the same line, so the search covers just the lines added since. A
    // wheel still counting on an answer to the dropped repeat would pass over this spin's answer
    // and ask again.
    const std::vector<std::string> lines(game.log.begin() + static_cast<std::ptrdiff_t>(linesBefore),
                                         game.log.end());
    EXPECT_THAT(lines, testing::Not(testing::Contains("Try another resquest")))
        << "the first answer to this spin was taken for its own";
}

TEST_F(LuckyWheel, AnIndexBeyondThePrizesStopsOnTheLastSliceAndWinsNothing) {
    Rig(4, 0);
    Visit();
    // The wheel on screen keeps the four slices of the visit, while the server now draws index 5.
    Rig(6, 5);
    Spin();
    EXPECT_EQ(UnderThePointer(), "400");
    EXPECT_EQ(CoinsShown(), "5,000");
    EXPECT_EQ(SavedCoins(), kStartingCoins);
    EXPECT_EQ(TimesPlayed("Audio/Wheel/Prize"), 0);
}

TEST_F(LuckyWheel, APrizeBelowZeroTakesNoCoins) {
    server.settings.wheel.prizes = {{-1000, 1}, {std::numeric_limits<int>::max(), 0}};
    Visit();
    Spin();
    EXPECT_EQ(SavedCoins(), kStartingCoins);
}

TEST_F(LuckyWheel, LeavingInMidSpinOrMidWaitLosesNoCoinsAndSpoilsNoLaterVisit) {
    Rig(4, 1);
    Visit();
    game.Tap("BtnSpin");
    game.Wait(1);
    EXPECT_EQ(CoinsShown(), "5,000");
    game.Press(Key::Escape);
    ExpectTheMenu();
    EXPECT_TRUE(IsOnUsableMainMenu());
    // The prize is saved before the wheel has shown it, so leaving early keeps it although the
    // label still read 5,000.
    EXPECT_EQ(SavedCoins(), 5200);

    Visit();
    game.Link().Stall(500);
    game.Tap("BtnSpin");
    GoBack();
    game.Wait(1);

    Visit();
    EXPECT_EQ(Sign(), ui::Localize("wheel_ready"));
    game.Wait(6);
    EXPECT_FALSE(game.HasLogged("Try another resquest"));
    Spin();
    EXPECT_EQ(UnderThePointer(), "200");
    Relaunch();
    // 5000 plus three wins of 200: the spin that was left in mid-wait was paid as well.
    ExpectBalance(5600);
}

TEST_F(LuckyWheel, EveryWayOutClosesItsScreens) {
    Visit();
    game.The<GameManager>().GoToExternShop();
    ExpectTheMenu();

    Visit();
    auto& dialog = game.The<DialogMessage>();
    dialog.ShowMessage("Soon gone");
    game.Wait(1.5);
    dialog.ShowMessageWithBlackCurtain("Here to stay", /*showBtnClose=*/true);
    // Whatever ends the first message must not close the second, which still covers the spin
    // button 3 seconds on.
    game.Wait(3);
    EXPECT_FALSE(game.CanTap("BtnSpin"));
    game.Tap("DialogMessage/BtnClose");
    ExpectTheMenu();

    Visit();
    GameUtil::GetInstance().GoToMainMenuScene();
    ExpectTheMenu();
}

TEST_F(LuckyWheel, WithTheServerDownItSaysSoAndWorksAgainAfterwards) {
    Rig(4, 0);
    Visit();
    game.Link().Stall(1000);
    game.Tap("BtnSpin");
    server.GoDown();
    game.Wait(2);
    EXPECT_EQ(Sign(), ui::Localize("wheel_offline"));
    EXPECT_FALSE(game.IsShown("BlockImage"));
    GoBack();
    game.Wait(2);

    Visit();
    game.Settle();
    EXPECT_EQ(Sign(), ui::Localize("wheel_offline"));
    EXPECT_EQ(CoinsShown(), "5,000");
    EXPECT_FALSE(game.IsShown("BtnSpin"));
    GoBack();
    game.Wait(2);

    // This visit connects, and the menu completes the login.
    server.ComeUp();
    Visit();
    game.Wait(1);
    GoBack();
    Visit();
    Spin();
    // 5000 plus this one win: the request that was caught by the shutdown earned nothing.
    ExpectBalance(5100);
}

TEST_F(LuckyWheel, ARoomThatRefusesEntryEndsInAMessage) {
    // Just the room's password differs, yet the player sees the same sign as when the server is
    // down.
    server.settings.passwords.wheel = "another";
    Visit();
    EXPECT_EQ(Sign(), ui::Localize("wheel_offline"));
    GoBack();
}

TEST_F(LuckyWheel, TicksAndCheersUnlessTheGameIsMuted) {
    AudioUtil::GetInstance().SetMute(true);
    Visit();
    Spin();
    EXPECT_EQ(TimesPlayed("Audio/Wheel/Tick") + TimesPlayed("Audio/Wheel/Prize"), 0);
    EXPECT_FALSE(dynamic_cast<SilentSound&>(game.Use().Audio()).IsLooping("Audio/Music"));

    AudioUtil::GetInstance().SetMute(false);
    Spin();
    // The muted spin left both counts at zero, so these belong to the second spin alone.
    EXPECT_GT(TimesPlayed("Audio/Wheel/Tick"), 40);
    EXPECT_EQ(TimesPlayed("Audio/Wheel/Prize"), 1);
}

}  // namespace
}  // namespace hangars

/*
 * Follows a local game past its last move: the result, the ranking, the saved game, the win
 * counter and the way back to the menu. One test plays a whole game by taps, while the others
 * start from a position one roll short of a finish. The end button leads to the menu, in some
 * cases through an advert or a request for a rating, and the tests read the stored values to see
 * what was kept. The last two handle a toast and the win dialog by themselves.
 */
#include <gtest/gtest.h>

#include "game/match/GameBoardController.h"
#include "game/match/MatchRecordController.h"
#include "game/match/dialogs/DialogPlayerWin.h"
#include "game/match/dialogs/QuickDialogController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "support/Driver.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr int kDone = Position::kDone;
constexpr LocalSetup kTwoPeople{.red = Seat::Human, .blue = Seat::Human};

// Red has three planes home and the fourth on 55, two steps before the destination at 57, so a
// roll of 2 wins the game at once.
void WinWithRed(Driver& game) {
    game.StartLocal(kTwoPeople, {.red = {55, kDone, kDone, kDone}});
    game.RollAndMove(2, /*plane=*/0);
}

void CloseTheAdvert(Driver& game) {
    const auto& overlay = platform::Platform::Get().overlay;
    // The card does not have to be up yet when the button has been tapped. The condition reads the
    // overlay afresh at each check, and close is called only once there is a card.
    game.WaitUntil([&overlay] { return overlay.fullScreenCard != nullptr; });
    overlay.fullScreenCard->close();
}

TEST(LocalResult, AGameIsPlayedByTapsFromTheMenuToItsResultAndBack) {
    Driver game;
    // A frame of a twentieth of a second keeps the number of steps for a whole game down.
    game.frameSeconds = 1.0 / 20;
    game.Tap("BtnLocal");
    game.Tap("GUIOptions/BtnStart");
    game.WaitForScene(GameUtil::SCENE_GAME);

    const GameBoardController& match = game.Match();
    // Waiting comes before each look at the status, so the computer's turns and the end of the
    // game are over when it is read. A person then has either a roll to make or a glowing plane to
    // choose.
    for (game.WaitForPerson(); match.status == GameStatus::Playing; game.WaitForPerson()) {
        if (match.canRollDice) {
            game.Tap("BtnDice");
        } else {
            game.TapAt(game.PlaceOf(game.Find("ImgPlaneGlow")));
            game.Settle();
        }
    }
    EXPECT_TRUE(game.TextOf("DialogEndGame/LblTitle").ends_with("wins!"));
    EXPECT_FALSE(game.IsShown("BtnContinue"));
    game.Tap("BtnEndLocalGame");
    CloseTheAdvert(game);

    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
    game.Tap("BtnLocal");
    game.WaitFor("GUIOptions");
}

TEST(LocalResult, AnEarlyFinisherRanksTheOthersByTheirFinishedPlanesAndEndingThereDropsTheGame) {
    Driver game;
    game.StartLocal(
        {Seat::Human, Seat::Human, Seat::Human, Seat::Human},
        {.red = {kDone}, .yellow = {61, kDone, kDone, kDone}, .blue = {kDone, kDone}, .green = {kDone}},
        MyColour::YELLOW);
    game.RollAndMove(2, /*plane=*/0);

    std::vector<std::string> ranks;
    for (const ui::Label* label : game.The<MatchRecordController>().lblRank_P) ranks.push_back(label->Text());
    // The labels run red, yellow, blue, green. Yellow has finished and is first, blue follows with
    // two planes home, and red and green share third place with one each.
    EXPECT_EQ(ranks, (std::vector<std::string>{"3", "1", "2", "3"}));
    EXPECT_EQ(game.TextOf("Grp_yellow/record_steps"), "2");
    EXPECT_EQ(game.TextOf("Grp_blue/record_finished"), "2");

    game.Tap("BtnEndLocalGame");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
    EXPECT_FALSE(LocalSaveUtil::GetBool("hs", true));
    // The win counter stays at 0 for a game that is ended here.
    EXPECT_EQ(PrefsUtil::GetInt("ow", 0), 0);
}

TEST(LocalResult, EveryFifthWinAsksForARatingUntilOneIsGivenWhenTheGameHasAStorePage) {
    struct Case {
        int winsBefore;
        bool hasRated;
        const char* storePage;
        int winsAfter;
        bool asks;
    };
    constexpr const char* kStore = "https://store.example/game";
    // Going from 4 to 5 wins asks, going from 0 to 1 does not. The tenth win is silent because a
    // rating was given before, and the counter stays at its ceiling of 999,999.
    for (const Case& c :
         {Case{0, false, kStore, 1, false}, Case{4, false, kStore, 5, true}, Case{9, true, kStore, 10, false},
          Case{999'999, false, kStore, 999'999, false}, Case{4, false, "", 5, false}}) {
        SCOPED_TRACE(testing::Message() << c.winsBefore << " " << c.storePage);
        // The launch is held back so that the store page is in the settings before the game
        // starts. The counters are written after it and before the win that reads them.
        Driver game({.launches = false});
        game.device.settings.links.storePage = c.storePage;
        game.Launch();
        PrefsUtil::SaveValue("ow", c.winsBefore);
        PrefsUtil::SaveValue("hr", c.hasRated);
        WinWithRed(game);

        game.Tap("BtnEndLocalGame");
        game.Settle();

        EXPECT_EQ(PrefsUtil::GetInt("ow", 0), c.winsAfter);
        auto& box = platform::Platform::Get().messageBox;
        // The cast turns the box's current message into a plain yes or no, so a request that is
        // missing and one that is not wanted both fail here.
        ASSERT_EQ(static_cast<bool>(box.Current()), c.asks);
        if (c.asks) {
            // The first button opens the store page and also counts as a rating given, which is
            // what the stored hr shows below.
            box.Press(0);
            EXPECT_EQ(game.device.openedUrls.back(), kStore);
        }
        game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
        EXPECT_EQ(PrefsUtil::GetBool("hr", false), c.hasRated || c.asks);
    }
}

TEST(Toast, ReplacesTheOneBeforeItAndRemovesItself) {
    Driver game;
    game.StartLocal(kTwoPeople);

    game.Match().ShowQuickMessageDialog("first");
    game.Match().ShowQuickMessageDialog("second");
    // After a second and a half the second toast must still be up and the first one gone, which
    // leaves a single controller in the scene.
    game.Wait(1.5);
    ASSERT_EQ(Scene::Get().FindAll<QuickDialogController>().size(), 1U);
    EXPECT_EQ(game.TextOf("QuickDialog"), "second");

    game.Settle();
    EXPECT_FALSE(game.IsShown("QuickDialog"));
}

TEST(DialogPlayerWin, LeadsBackToTheGameOrOnToTheRanking) {
    Driver game;
    game.StartLocal(kTwoPeople);
    auto& dialog = game.The<DialogPlayerWin>();
    // Set by hand, because no plane has finished here. Continue has to turn this Paused into
    // Playing.
    game.Match().status = GameStatus::Paused;

    dialog.ShowDialog();
    game.Tap("DialogPlayerWin/BtnContinue");
    EXPECT_EQ(game.Match().status, GameStatus::Playing);

    dialog.ShowDialog();
    // Called directly and not tapped. The dialog must give way to the ranking, whose own button
    // then leads on to the menu.
    dialog.BtnEndGameClicked();
    game.Settle();
    EXPECT_FALSE(game.IsShown("DialogPlayerWin"));
    EXPECT_TRUE(game.CanTap("MatchRanking/BtnMainMenu"));
}

}  // namespace
}  // namespace hangars

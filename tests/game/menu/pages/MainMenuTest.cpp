/*
 * Runs a client against a test server to check where the main menu leads after a match, a lost
 * connection or a press on a page that is sliding. A test first shapes the past through the saves
 * or GameUtil, which outlive the change of scene, then returns to the menu and asks Pages where
 * the player ended up. Pages lets the game run on before it answers, and adds "behind the gate"
 * while the waiting gate is up.
 */
#include "game/menu/OnlineMenu.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIShop.h"
#include "game/services/APIUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"

namespace hangars {
namespace {

using testing::Contains;
using testing::HasSubstr;
using ui::Localize;

class MainMenu : public OnlineMenu {
protected:
    // As the match scene does when it ends.
    void ReturnToMenu(GamePage target, GameType lastGame = GameType::QuickPlay) {
        // The wish is written into the shared state before the scene changes, so that the new menu
        // finds it. Just one step follows, so a caller can still act while the gate is up.
        GameUtil& state = StateOf(game);
        state.targetMainMenuScenePage = target;
        state.gameType = lastGame;
        state.isOnline = state.showGate = true;
        state.GoToMainMenuScene();
        game.Step();
    }

    // A match that the server no longer knows.
    void RememberMatch(double secondsAgo) {
        // The age becomes a time here: 28 means a match left 28 seconds ago. The 7 can be told
        // from the -1 that a failed rejoin leaves in its place.
        OnlineSaveUtil::SaveValue("srd", 7);
        OnlineSaveUtil::SaveValue("sgd", "G1");
        OnlineSaveUtil::SaveValue("lgt", 0);
        OnlineSaveUtil::SaveValue("lat", FormatTime(LocalNow() - secondsAgo));
        PrefsUtil::SaveValue("lrn", "G1_1");
    }

    // As soon as the tap would reach it, though it may still be sliding.
    void TapWhileItMoves(std::string_view path) {
        // The place is read after the wait, right before the tap, because the target is still
        // moving.
        game.WaitUntil([&] { return game.CanTap(path); }, 2);
        game.TapAt(game.PlaceOf(game.Find(path)));
    }
};

TEST_F(MainMenu, ShowsMyNameAndCoinsAndWithoutAServerOnlyTheName) {
    EXPECT_EQ(game.TextOf("LblPlayerName"), "Pilot " + Id());
    EXPECT_EQ(game.TextOf("GUIMainMenu/LblCoin"), "Coins: 5,000");

    server.GoDown();
    // The device itself knows the name, but the coins need the server, so a dash replaces the
    // 5,000.
    game.Launch();
    game.Settle();
    EXPECT_EQ(game.TextOf("LblPlayerName"), "Pilot " + Id());
    EXPECT_EQ(game.TextOf("GUIMainMenu/LblCoin"), "-");
    EXPECT_TRUE(IsOnUsableMainMenu());
}

TEST_F(MainMenu, TheOnlineButtonConnectsFirstAndReportsAServerThatIsDown) {
    server.GoDown();
    Tap("BtnOnline");
    EXPECT_EQ(CloseMessage(), Localize("fail_to_connect"));
    EXPECT_TRUE(IsOnUsableMainMenu());

    server.ComeUp();
    Tap("BtnOnline");
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(MainMenu, OpensThePageThatTheMatchAskedForAndNeverKeepsTheGateUpForNothing) {
    struct Case {
        GamePage target;
        GameType lastGame;
        const char* shown;
    };
    // ReturnToMenu asks for the gate in all these cases, and just the join page keeps it. A wish
    // for the shop is not followed and ends on the menu.
    const Case cases[] = {
        {GamePage::Rooms, GameType::QuickPlay, "GUIRooms"},
        {GamePage::Rooms, GameType::FriendInvitor, "GUIRooms"},
        {GamePage::MainMenu, GameType::FriendInvitee, "GUIMainMenu"},
        {GamePage::Shop, GameType::QuickPlay, "GUIMainMenu"},
        {GamePage::JoinRoom, GameType::PlayAgainInvitee, "GUIJoinRoom behind the gate"},
    };
    for (const Case& each : cases) {
        ReturnToMenu(each.target, each.lastGame);
        EXPECT_EQ(Pages(game), each.shown);
        // Following the wish uses it up, or the next return would lead to the same page again.
        EXPECT_EQ(StateOf(game).targetMainMenuScenePage, GamePage::MainMenu);
    }
}

TEST_F(MainMenu, ARedirectWaitsForTheLogin) {
    // The short wait lets the client notice the loss, so the return must log in before it may open
    // the rooms.
    game.Link().Cut();
    game.Wait(0.2);
    ReturnToMenu(GamePage::Rooms, GameType::FriendInvitor);
    game.Wait(0.3);
    EXPECT_TRUE(game.IsShown("GUIMainMenu") && game.IsShown("GUIGate"));
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(MainMenu, AnAnswerThatComesAfterALoginHasOpenedTheRoomsLeavesThemInFront) {
    LocalSaveUtil::SaveValue(LocalSaveUtil::HaveSave, true);
    game.Link().Cut();
    game.Wait(0.2);
    // The stall holds the login back until the local game's dialog is open, so the rooms open
    // while its question is still unanswered.
    game.Link().Stall(1500);
    ReturnToMenu(GamePage::Rooms);
    game.Tap("GUIMainMenu/BtnLocal");
    game.WaitFor("DialogStartLocalGame/Button2");
    game.WaitUntil([this] { return StateOf(game).isLoggedIn; });
    EXPECT_EQ(Pages(game), "GUIRooms");

    Tap("DialogStartLocalGame/Button2");
    EXPECT_EQ(Pages(game), "GUIRooms");
    // The list is still online: a row whose connection fails takes its gate down.
    game.Link().Cut();
    game.Link().SetDown(true);
    SeekMatch(game);
    EXPECT_EQ(CloseMessage(), Localize("fail_to_connect"));
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(MainMenu, APageThatASlideIsTakingAwayCannotLeaveAgain) {
    // Online, pressed as the menu slides away, logs in first, and then takes the player on from the settings
    // page. Its save button, which leaves for the menu when nothing has changed, is pressed as it goes.
    game.Link().Cut();
    game.Wait(0.2);
    game.Tap("GUIMainMenu/BtnSettings");
    TapWhileItMoves("GUIMainMenu/BtnOnline");
    // The settings page starts to slide away once the login is done. A press on its button that
    // still counted then would end on GUIMainMenu.
    game.WaitUntil([this] { return StateOf(game).isLoggedIn; });
    TapWhileItMoves("GUISettings/BtnOk");
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(MainMenu, AGateThatALaterRequestForTheConnectionLeavesWaitingForNothingComesDown) {
    // Back, and a row's Play before the back acts: the gate comes up for the row while the menu slides in
    // beneath it, and the menu's Online, pressed before the gate covers it, asks for the login once more.
    Tap("BtnOnline");
    game.Link().Cut();
    game.Settle();
    game.Tap("GUIRooms/BtnBack");
    game.Wait(0.05);
    game.Tap("RoomItem00/BtnPlay");
    TapWhileItMoves("GUIMainMenu/BtnOnline");
    game.WaitUntil([this] { return StateOf(game).isLoggedIn; });
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(MainMenu, TheBackKeyIsDoneWithTheGateOnceItsButtonHasLedBack) {
    SeekMatch(game);
    game.WaitFor("GUIGate/BtnBack", 5);
    game.Tap("GUIGate/BtnBack");
    // While the gate slides away in front of the room list. The last press may reach the list itself.
    for (int frame = 0; frame < 60 && game.IsShown("GUIGate"); ++frame) game.Press(Key::Escape);
    // A press that comes after the gate has gone leaves the list for the menu, so either page will
    // do. The cap of 60 presses ends the loop even if the gate stays.
    EXPECT_THAT(Pages(game), testing::AnyOf("GUIRooms", "GUIMainMenu")) << "one page, and no gate";
}

TEST_F(MainMenu, RejoinsUnaskedForHalfAMinuteAndOnRequestForFive) {
    // The message shows that the remembered match was looked for, and the -1 that the failed
    // attempt forgot it, which is why each case remembers a match anew.
    const auto expectRejoinAttempt = [this] {
        EXPECT_EQ(CloseMessage(), Localize("room_ended"));
        EXPECT_EQ(Pages(game), "GUIRooms");
        EXPECT_EQ(OnlineSaveUtil::GetInt("srd", 0), -1);
    };
    // The ages lie around the two limits: 28 s is within the half minute, 32 s is past it but
    // within five minutes, and 302 s is past both.
    RememberMatch(28);
    ReturnToMenu(GamePage::MainMenu);
    expectRejoinAttempt();

    RememberMatch(32);
    ReturnToMenu(GamePage::MainMenu);
    EXPECT_EQ(Pages(game), "GUIMainMenu");
    game.Tap("BtnOnline");
    expectRejoinAttempt();

    RememberMatch(302);
    ReturnToMenu(GamePage::MainMenu);
    Tap("BtnOnline");
    EXPECT_EQ(Pages(game), "GUIRooms");
    EXPECT_FALSE(game.IsShown("DialogMessage"));
}

TEST_F(MainMenu, BackingOutOfARejoinMakesTheNextMatchAFreshOne) {
    RememberMatch(5);
    game.Link().Stall(4500);
    ReturnToMenu(GamePage::MainMenu);
    game.WaitFor("GUIGate/BtnBack");
    Tap("GUIGate/BtnBack");
    // The wait gives the stalled answer time to arrive after the player has left the search.
    game.Wait(2);
    EXPECT_FALSE(game.IsShown("DialogMessage")) << "the late answer to the search is not for this page";

    // At five seconds old the match could still be rejoined. Meeting the other player shows that
    // backing out has forgotten it.
    Driver& other = AnotherPlayer();
    SeekMatch(game);
    SeekMatch(other);
    ExpectOneMatch({&game, &other});
}

TEST_F(MainMenu, ARejoinThatTheRoomRefusesEndsInAMessage) {
    Driver& other = AnotherPlayer();
    SeekMatch(other);
    WaitForRoom(other);
    // This room exists, so the rejoin gets further than the search for an unknown match: the
    // message is "game_ended", not "room_ended", and the player stays on the menu.
    const std::string roomName = StateOf(other).sfsRoom->name;
    // The saves below are static calls that name no player, so this client has to be made the
    // current one first.
    game.Use();
    RememberMatch(5);
    PrefsUtil::SaveValue("lrn", roomName);
    ReturnToMenu(GamePage::MainMenu);

    EXPECT_EQ(CloseMessage(), Localize("game_ended"));
    EXPECT_EQ(Pages(game), "GUIMainMenu");
}

TEST_F(MainMenu, PendingNewsOpensOnlyWhileTheMenuItselfStays) {
    APIUtil& api = APIUtil::GetInstance();
    for (const GamePage target : {GamePage::Rooms, GamePage::MainMenu}) {
        api.newsId = "1";
        api.newsTitle = api.newsContent = "Fly-in";
        api.hasPendingNews = true;
        ReturnToMenu(target);
        game.Settle();
        EXPECT_EQ(game.IsShown("PanNews"), target == GamePage::MainMenu);
    }
}

TEST_F(MainMenu, TheBackKeyAsksToQuitUnlessSomethingIsOpen) {
    Tap("BtnFreeCoin");
    // The key is spent on what the button opened. After the relaunch nothing is open, and the same
    // key asks to quit.
    game.Press(Key::Escape);
    EXPECT_FALSE(game.IsShown("DialogExit"));
    Relaunch();

    game.Press(Key::Escape);
    EXPECT_TRUE(game.IsShown("DialogExit"));
}

TEST_F(MainMenu, FeedbackIsOfferedOnlyWithASupportMailAndOpensItAfterAQuestion) {
    EXPECT_FALSE(game.IsShown("GUIMainMenu/BtnFeedback"));

    game.device.settings.links.supportMail = "help@example.org";
    Relaunch();
    Tap("BtnFeedback");
    EXPECT_EQ(CloseNativeMessage(), Localize("email_alert"));
    EXPECT_THAT(game.device.openedUrls, Contains(HasSubstr("mailto:help@example.org")));
}

TEST_F(MainMenu, TheDailyAwardReminderLeadsToTheFreeCoinsOnceItIsArmed) {
    game.Launch();
    GameUtil::GetInstance().displayedDailyAwardReminder = false;
    Tap("DialogMessage/Button1");

    EXPECT_EQ(Pages(game), "GUIShop");
    EXPECT_EQ(game.The<GUIShop>().curShopPage, ShopPage::Daily);
}

TEST_F(MainMenu, ASocialLoginThatDoesNotSucceedTakesItsSpinnerDownAndSaysWhy) {
    for (const auto& [code, key] : {std::pair(0, "sn_login_error"), std::pair(2, "sn_login_cancelled")}) {
        game.The<GUIMainMenu>().BtnFacebookClicked();
        // The spinner must be up before the result is handed in, or its removal would prove
        // nothing. Code 0 reports an error and code 2 a cancelled login.
        game.WaitFor("DialogLoading");
        game.The<GUIMainMenu>().FacebookLoginResult(code);
        EXPECT_EQ(CloseNativeMessage(), Localize(key));
        EXPECT_TRUE(IsOnUsableMainMenu());
    }
}

}  // namespace
}  // namespace hangars

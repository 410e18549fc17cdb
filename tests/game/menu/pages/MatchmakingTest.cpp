/*
 * Lets up to three clients search on one server and checks who is paired, what ends a search and
 * whether a seat is given up with it. SeekMatch starts a search, WaitForRoom waits until the
 * player has a seat, and ExpectOneMatch checks that the given players meet. A rematch starts
 * instead from the GameUtil state that a result dialog leaves, and goes to a private room. The
 * page and the seat are checked separately, since a player can leave one and still hold the other.
 */
#include "engine/Random.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/OnlineMenu.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/online/GameBoardSFSController.h"
#include "support/OnlineTable.h"

namespace hangars {
namespace {

using testing::Contains;
using testing::MatchesRegex;
using ui::Localize;

class Matchmaking : public OnlineMenu {
protected:
    bool IsInRoom() { return StateOf(game).smartFox->IsInRoom(); }

    // A match that ends with the first player's wish to play again, which lets the two exchange a room.
    static void PlayAndWishToPlayAgain(Driver& first, Driver& second) {
        MeetByQuickMatch(first, second);
        // One player resigns so that both get the result dialog, and the wish is sent from there.
        // The short wait afterwards lets it reach the other player.
        second.The<GameBoardSFSController>().TellServerToResign();
        for (Driver* player : {&first, &second}) player->WaitFor("DialogEndGame");
        first.The<GameBoardSFSController>().TellOpponentIWantToPlayAgain();
        first.Wait(0.3);
    }

    // As the result dialog does when both have asked to play again.
    static void ReturnForRematch(Driver& player, GameType role, Driver& opponent) {
        const int opponentId = StateOf(opponent).smartFox->MySelf()->id;
        GameUtil& state = StateOf(player);
        state.gameType = role;
        state.replayOpponentID = opponentId;
        // Index 1 is the group of RoomItem01, so the private room's name begins with "RG2_". No
        // frame is stepped here: the caller has to wait for the new scene or page.
        state.currentRoomGroup = state.availableRoomGroups[1];
        state.targetMainMenuScenePage = GamePage::JoinRoom;
        state.showGate = true;
        state.GoToMainMenuScene();
    }
};

TEST_F(Matchmaking, TwoPlayersWhoPickTheSameGroupMeet) {
    Driver& other = AnotherPlayer();
    Driver& elsewhere = AnotherPlayer();
    // This player waits in another group from the start, and must still be waiting alone after the
    // other two have met.
    elsewhere.Tap("BtnOnline");
    elsewhere.Tap("RoomItem01/BtnPlay");
    SeekMatch(game);
    WaitForRoom(game);
    EXPECT_THAT(StateOf(game).sfsRoom->name, MatchesRegex("G1_050400[0-9]{5}[0-8]"));
    SeekMatch(other);

    ExpectOneMatch({&game, &other});
    EXPECT_EQ(Pages(elsewhere), "GUIJoinRoom behind the gate");
    EXPECT_THAT(game.device.EventLines(), Contains("Online_Game_Start room_id=1"));
}

TEST_F(Matchmaking, TheListFollowsTheLanguageAndMyCoins) {
    Tap("BtnOnline");
    EXPECT_EQ(game.TextOf("RoomItem04/LblName"), "Ace Club");
    Tap("GUIRooms/BtnShop");
    // Language and coins change while the shop is in front, so the list has to refresh when it
    // comes back. The 5,000 coins at the start and these 7,000 make the 12,000 below.
    StateOf(game).AddCoins(7000);
    ui::Localization::Get().SetLanguage("ZH-CN");
    Tap("GUIShop/BtnBack");

    EXPECT_EQ(game.TextOf("RoomItem04/LblName"), "王牌俱乐部");
    EXPECT_EQ(game.TextOf("RoomItem04/LblBetBase"), "底注: 25,000");
    EXPECT_THAT(game.TextOf("GUIRooms/LblCoin"), testing::EndsWith("12,000"));
}

TEST_F(Matchmaking, ARoomsInformationSaysHowItsStakeIsMade) {
    Tap("BtnOnline");
    for (const auto& [room, note] :
         {std::pair("RoomItem02", "room_ratio_note"), {"RoomItem00", "room_stake_note"}}) {
        Tap(std::string(room) + "/BtnInfo");
        EXPECT_EQ(game.TextOf("DialogRoomInfo/LblStakeNote"), Localize(note)) << room;
        EXPECT_EQ(game.TextOf("DialogRoomInfo/Stake/LblCaption"), Localize("bet_base") + ": ");
        Tap("DialogRoomInfo/BtnClose");
        game.Settle();
    }
}

TEST_F(Matchmaking, TheGroupsMinimumIsCheckedOnTheDeviceAndThenWithTheServer) {
    Tap("BtnOnline");
    Tap("RoomItem03/BtnPlay");
    EXPECT_EQ(CloseMessage(), Localize("coins_not_enough"));

    // The server's figure drops while the device still counts 5,000, so the check on the device
    // passes and the server refuses. The refusal also brings the device the true figure, 199.
    SetServerCoins(Id(), 199);
    SeekMatch(game);
    EXPECT_EQ(CloseMessage(), Localize("coins_not_enough"));
    EXPECT_EQ(Pages(game), "GUIRooms");
    EXPECT_EQ(SavedCoins(), 199);

    // Exactly 200 is enough, so the minimum itself is allowed. The relaunch lets the device learn
    // the new figure.
    SetServerCoins(Id(), 200);
    Relaunch();
    SeekMatch(game);
    WaitForRoom(game);
}

TEST_F(Matchmaking, TheBackKeyClosesAPopupBeforeItLeavesTheList) {
    Tap("BtnOnline");
    for (const char* button : {"RoomItem01/BtnInfo", "BtnFriends"}) {
        Tap(button);
        ASSERT_FALSE(game.CanTap("RoomItem00/BtnPlay"));
        game.Press(Key::Escape);
        EXPECT_EQ(Pages(game), "GUIRooms");
        EXPECT_TRUE(game.CanTap("RoomItem00/BtnPlay")) << button;
    }
    Tap("RoomItem04/BtnInfo");
    Tap("DialogRoomInfo/BtnPlay");
    EXPECT_EQ(CloseMessage(), Localize("coins_not_enough"));

    game.Press(Key::Escape);
    EXPECT_EQ(Pages(game), "GUIMainMenu");
}

TEST_F(Matchmaking, AfterAMinuteAloneThePlayerMayKeepLookingOrGiveUp) {
    SeekMatch(game);
    // The two waits look at both sides of the minute: no question after 59 s, and after 61 s the
    // seat is already given up before the question is answered.
    game.Wait(59);
    EXPECT_FALSE(game.IsShown("DialogMessage"));
    game.Wait(2);
    EXPECT_FALSE(IsInRoom());
    Tap("DialogMessage/Button1");
    WaitForRoom(game);

    game.Wait(60);
    EXPECT_EQ(CloseMessage(), Localize("fail_find_match_retry"));
    EXPECT_EQ(Pages(game), "GUIRooms");
}

TEST_F(Matchmaking, BackingOutGivesTheSeatUpEvenWhileItIsStillBeingTaken) {
    // Without delay the seat is taken by the time the back button shows. With 650 the answer is
    // still on its way, and the three seconds after the tap let it arrive, so that a seat granted
    // late is seen to be given up too.
    for (const int delay : {0, 650}) {
        game.Link().SetDelay(delay, delay);
        SeekMatch(game);
        game.WaitFor("GUIGate/BtnBack");
        EXPECT_EQ(IsInRoom(), delay == 0);
        game.Tap("GUIGate/BtnBack");
        game.Wait(3);

        EXPECT_EQ(Pages(game), "GUIRooms");
        EXPECT_FALSE(IsInRoom()) << delay;
    }
}

TEST_F(Matchmaking, ARowReconnectsAndCarriesOn) {
    Tap("BtnOnline");
    game.Link().Cut();
    SeekMatch(game);
    WaitForRoom(game);
    EXPECT_EQ(Pages(game), "GUIJoinRoom behind the gate");

    game.Tap("GUIGate/BtnBack");
    game.Settle();
    game.Link().Cut();
    // The coins vanish while the client is cut off, so it learns of them as it reconnects. This
    // refusal ends on the main menu, not on the list.
    SetServerCoins(Id(), 0);
    SeekMatch(game);
    EXPECT_EQ(CloseMessage(), Localize("coins_not_enough"));
    EXPECT_EQ(Pages(game), "GUIMainMenu");
}

TEST_F(Matchmaking, ARowWhoseConnectionFailsAndIsTriedAgainSeeksBehindTheGate) {
    Tap("BtnOnline");
    game.Link().Cut();
    game.Link().SetDown(true);
    SeekMatch(game);
    game.WaitFor("DialogMessage/Button1");
    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), Localize("fail_to_connect"));

    // The link must be back before the button is pressed, because that button tries again and then
    // carries on with the row's search.
    game.Link().SetDown(false);
    Tap("DialogMessage/Button1");
    WaitForRoom(game);
    EXPECT_EQ(Pages(game), "GUIJoinRoom behind the gate");
}

// The search offers its way back 3.2 s in. Given up just then, it must not leave that button on the gate,
// which would offer it later over a page that it does not lead back from, and put the main menu beside that
// page.
TEST_F(Matchmaking, ASearchGivenUpAsItOffersAWayBackLeavesNoBackButtonOnTheGate) {
    // Counting in whole twentieths keeps the steps exact: 40 to 70 give waits of 2.0 to 3.5 s,
    // which enclose the moment at 3.2 s.
    for (int twentieths = 40; twentieths <= 70; ++twentieths) {
        const double wait = twentieths / 20.0;
        SeekMatch(game);
        game.Wait(wait);
        game.Send({.type = InputEvent::Type::Background});
        // Seventy seconds in the background are more than the minute a search may last, so it is
        // over when the player returns.
        game.StepAlone(70);
        game.Send({.type = InputEvent::Type::Foreground});
        game.WaitFor("DialogMessage/Button2");
        Tap("DialogMessage/Button2");
        ASSERT_EQ(Pages(game), "GUIMainMenu") << wait;

        Tap("GUIMainMenu/BtnOnline");
        // With no connection to be had, the row brings up the gate without a search, and a back
        // button left over from the last one would show on it.
        game.Link().Cut();
        game.Link().SetDown(true);
        game.Tap("RoomItem00/BtnPlay");
        game.WaitFor("GUIGate");
        EXPECT_FALSE(game.IsShown("GUIGate/BtnBack")) << wait;
        game.Link().SetDown(false);
        Relaunch();
    }
}

TEST_F(Matchmaking, MaintenanceSendsThePlayerBackToTheMainMenu) {
    server.settings.login.maintenance = true;
    SeekMatch(game);
    EXPECT_EQ(CloseMessage(), Localize("server_mainten"));
    EXPECT_EQ(Pages(game), "GUIMainMenu");
}

TEST_F(Matchmaking, APauseCountsAgainstTheMinuteAndTheSearchCanBeTakenUpAgain) {
    SeekMatch(game);
    game.Wait(2);
    // The pauses add to the time already waited: 2 and 50 make 52 s, still within the minute, and
    // another 20 make 72 s, which ends the search.
    game.The<GUIJoinRoom>().OnPausedEvent(50);
    EXPECT_TRUE(IsInRoom());
    game.The<GUIJoinRoom>().OnPausedEvent(20);
    game.Wait(0.5);
    EXPECT_FALSE(IsInRoom());
    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), Localize("fail_to_connect"));

    Tap("DialogMessage/Button1");
    WaitForRoom(game);
}

TEST_F(Matchmaking, ARematchWaitsInAPrivateRoomForAnOpponentWhoIsLate) {
    Driver& opponent = AnotherPlayer();
    Driver& stranger = AnotherPlayer();
    PlayAndWishToPlayAgain(game, opponent);
    int secureDraws = 0;
    game.Use();
    // The counting source shows that the private room's name draws on secure random numbers. It is
    // set after Use, so that it belongs to this client.
    Random::Get().secureSource = [&secureDraws] { return ++secureDraws; };
    ReturnForRematch(game, GameType::PlayAgainInvitor, opponent);
    game.WaitUntil([&] { return StateOf(game).sfsRoom->name.starts_with("R"); });
    WaitForRoom(game);
    EXPECT_THAT(StateOf(game).sfsRoom->name, testing::StartsWith("RG2_"));
    EXPECT_GT(secureDraws, 0);

    // The stranger waits in the same group as the rematch, and would be paired with one of the two
    // if their room were open to everyone.
    stranger.Tap("BtnOnline");
    stranger.Tap("RoomItem01/BtnPlay");
    WaitForRoom(stranger);
    ReturnForRematch(opponent, GameType::PlayAgainInvitee, game);
    opponent.WaitForScene(GameUtil::SCENE_MAIN_MENU);
    ExpectOneMatch({&game, &opponent});
}

TEST_F(Matchmaking, AnAbandonedRematchDoesNotMakeTheNextQuickMatchPrivate) {
    Driver& other = AnotherPlayer();
    ReturnForRematch(game, GameType::PlayAgainInvitor, other);
    game.WaitFor("GUIGate/BtnBack");
    Tap("GUIGate/BtnBack");

    // If the opponent's id or the role outlived the way back, this search would take a private
    // room, and the other player would never be led to it.
    SeekMatch(game);
    WaitForRoom(game);
    SeekMatch(other);
    ExpectOneMatch({&game, &other});
}

}  // namespace
}  // namespace hangars

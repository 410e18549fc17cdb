/*
 * Takes several games, each with a driver of its own, through the menus to a shared table. The
 * steps wait on what the screen or the game state shows, not on fixed times. GameUtil and Scene
 * speak of the engine that was driven last, so whatever is read from them has to be read before
 * another driver is used.
 */
#include "support/OnlineTable.h"

#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/menu/widgets/RoomItemController.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "support/Driver.h"

namespace hangars {
namespace {

void WaitForLogin(Driver& game) {
    game.WaitUntil([] { return GameUtil::GetInstance().isLoggedIn; });
}

void WaitForRoom(Driver& game) {
    game.WaitUntil([] {
        const GameUtil& state = GameUtil::GetInstance();
        // The connection is checked first, so the client is not asked before there is one.
        return state.IsConnected() && state.smartFox->IsInRoom();
    });
}

void OpenRooms(Driver& game) {
    WaitForLogin(game);
    // Skipped when the rooms are already open. The wait that follows lasts until the menu has gone
    // and the button can really be tapped.
    if (!game.IsShown("GUIRooms")) game.Tap("BtnOnline");
    game.WaitUntil([&game] { return game.CanTap("GUIRooms/BtnFriends") && !game.IsShown("GUIMainMenu"); });
}

void OpenFriendMode(Driver& game, std::string_view modeButton, std::string_view page) {
    OpenRooms(game);
    game.Tap("GUIRooms/BtnFriends");
    // Lets the dialog that the tap opens come to rest before its button is looked for.
    game.Settle();
    game.Tap(modeButton);
    game.WaitUntil([&] { return game.IsShown(page) && !game.IsShown("GUIRooms"); });
}

void Enter(Driver& game, std::string_view field, std::string text, std::string_view button) {
    // The tap gives the field the focus, without which the typed text would not reach it.
    game.Tap(field);
    game.Type(std::move(text));
    game.Tap(button);
}

void WaitForTable(std::span<Driver* const> games) {
    for (Driver* game : games) game->WaitForScene(GameUtil::SCENE_GAME);
}

}  // namespace

void MeetByQuickMatch(Driver& first, Driver& second, int row) {
    const std::array games{&first, &second};
    for (Driver* game : games) {
        OpenRooms(*game);
        // OpenRooms has just driven this game, so the scene searched is its own. A row past the
        // end of the list throws.
        game->Tap(*Scene::Get().FindAll<RoomItemController>().at(row)->gameObject);
        WaitForRoom(*game);
    }
    // Waits only after both have joined, as the match needs the second player.
    WaitForTable(games);
}

void MeetByInvitation(Driver& inviter, Driver& invitee) {
    WaitForLogin(invitee);
    // Read while the invitee's engine is still the current one; after the next line it would be
    // the inviter's id.
    const std::string id = GameUtil::GetInstance().myId;
    OpenFriendMode(inviter, "DialogChooseMode/Btn2X", "GUIFriend");
    Enter(inviter, "InputFriendID", id, "BtnSearch");
    invitee.WaitFor("DialogMessage");
    invitee.Tap("DialogMessage/Button1");
    WaitForTable(std::array{&inviter, &invitee});
}

void MeetInLobby(std::span<Driver* const> four) {
    std::string code;
    // The code is empty only in the first round, so the first game hosts and the others type the
    // code taken from the name of its room. Each is in the room before the next begins, which
    // fixes the order in which they join.
    for (Driver* game : four) {
        OpenFriendMode(*game, "DialogChooseMode/Btn4X", "GUIFriend4XLobby");
        if (code.empty()) {
            game->Tap("BtnHost");
        } else {
            Enter(*game, "InputRoomCode", code, "BtnJoin");
        }
        WaitForRoom(*game);
        code = GUIFriend4XLobby::GetRoomCode(GameUtil::GetInstance().smartFox->LastJoinedRoom()->name);
    }
    WaitForTable(four);
}

}  // namespace hangars

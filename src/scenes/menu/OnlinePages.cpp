/*
 * Builds the pages for online play and then links them to one another. All four pages are made
 * before the first link is set, because they point at each other in circles and no building order
 * could satisfy them one by one. The handler, the main menu and the gate get their pointers to
 * these pages here too.
 */
#include "scenes/menu/OnlinePages.h"

#include "game/menu/pages/GUIFriend.h"
#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/GUIGate.h"
#include "scenes/common/Motion.h"

namespace hangars::scenes {
namespace {

// The gate hides it, except from a player who has accepted an invitation.
GUIJoinRoom& BuildJoinPage(MenuScene& menu) {
    const theme::PageParts parts = theme::Page(menu.screen, "GUIJoinRoom", {.title = "menu_online"});
    // No field keeps this panel: it simply shows whenever the page does.
    WaitingPanel(parts.body, "Waiting", "joining_match");
    return AddPage<GUIJoinRoom>(parts, menu);
}

}  // namespace

GameObject& WaitingPanel(GameObject& parent, std::string name, const std::string& text) {
    GameObject& panel = theme::Panel(parent, std::move(name), {.size = {440, 280}});
    theme::Label(panel, "LblStatus", {.text = text, .at = {0, -84}, .fontSize = 28, .width = 400});
    GameObject& plane = *theme::Sprite(panel, "Plane", {.sprite = "plane_blue"}).gameObject;
    // The plane moves between y 26 and y 50, clear of the text at -84.
    Sway<ui::TweenPosition>(plane, {0, 26, 0}, {0, 50, 0}, 0.6F);
    return panel;
}

void BuildOnlinePages(MenuScene& menu) {
    GUIRooms& rooms = BuildRoomsPage(menu);
    GUIJoinRoom& join = BuildJoinPage(menu);
    GUIFriend& friends = BuildFriendPage(menu);
    GUIFriend4XLobby& lobby = BuildLobbyPage(menu);
    GUIMainMenu& mainMenu = menu.mainMenu;
    MainMenuSFSController& handler = menu.handler;

    mainMenu.guiRooms = join.guiRooms = friends.guiRooms = lobby.guiRooms = &rooms;
    mainMenu.guiJoinRoom = handler.guiJoinRoom = menu.gate.guiJoinRoom = &join;
    // Both fields mean the join page, though the friend page calls it guiOnlineGameInit.
    rooms.guiJoinRoom = friends.guiOnlineGameInit = &join;
    handler.guiFriend = rooms.guiFriend = join.guiFriend = &friends;
    handler.guiFriend4X = rooms.guiFriend4X = friends.guiFriend4XLobby = &lobby;

    rooms.guiMainMenu = join.guiMainMenu = friends.mainMenu = &mainMenu;
    rooms.mainMenuSFSController = join.mainMenuSFSController = friends.mainMenuSFSController = &handler;
    rooms.guiGate = join.guiGate = &menu.gate;
    // Copies the pointer as it stands now, so the shop must already be entered in the main menu.
    rooms.guiShop = mainMenu.guiShop;
}

}  // namespace hangars::scenes

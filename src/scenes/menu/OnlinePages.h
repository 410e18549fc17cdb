#pragma once

#include <string>

#include "scenes/menu/MenuScene.h"

// The pages between the online button and a match. Each builder wires its page to its own widgets, and
// BuildOnlinePages wires the pages to one another.
namespace hangars {

class GUIFriend;
class GUIFriend4XLobby;
class GUIRooms;

namespace scenes {

GUIRooms& BuildRoomsPage(MenuScene& menu);
GUIFriend& BuildFriendPage(MenuScene& menu);
GUIFriend4XLobby& BuildLobbyPage(MenuScene& menu);

// A panel with a bobbing plane above a text, for as long as the server has to be waited for.
GameObject& WaitingPanel(GameObject& parent, std::string name, const std::string& text);

// Switches a page off until it is wanted, and puts its class on it with the back button bound.
template <class Page>
Page& AddPage(const theme::PageParts& parts, MenuScene& menu) {
    parts.root.SetActive(false);
    auto& page = parts.root.Add<Page>();
    page.itemsTop = &parts.top;
    page.itemsBottom = &parts.bottom;
    page.dialogMessage = &menu.dialogMessage;
    parts.back.onClick = [&page] { page.BtnBackClicked(); };
    return page;
}

}  // namespace scenes
}  // namespace hangars

#pragma once

#include <optional>

#include "engine/Component.h"
#include "engine/Required.h"
#include "net/Room.h"

namespace hangars {

namespace ui {
class Label;
class Sprite;
}  // namespace ui

class GUIFriend4XLobby;

// One seat of the four-player lobby. The menu scene owns it.
class LobbyPlayerInfo : public Component {
public:
    // Null empties the seat.
    void RefreshUIData(const net::User* newUser);

    Required<GUIFriend4XLobby> lobby{this, "lobby"};
    Required<ui::Sprite> Profile{this, "Profile"};
    Required<ui::Label> lblName{this, "lblName"};
    Required<GameObject> ActiveGroup{this, "ActiveGroup"};  // Shown while the seat is taken.
    std::optional<net::User> user;
};

}  // namespace hangars

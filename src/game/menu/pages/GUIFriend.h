#pragma once

#include <string>
#include <string_view>

#include "engine/Required.h"
#include "game/screens/GUIBase.h"

namespace hangars {

namespace ui {
class Label;
}

class DialogMessage2;
class GUIFriend4XLobby;
class GUIJoinRoom;
class GUIMainMenu;
class GUIRooms;
class MainMenuSFSController;

// Shows my player id and takes a friend's, to invite them to a two-player game. The menu scene owns it.
class GUIFriend : public GUIBase {
public:
    static constexpr int kIdLength = 8;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    void BtnSearchClicked();
    void BtnBackClicked();
    void OnClick4XMode();

    // Has the server look for the friend. When it finds them, the handler opens the matchmaking page.
    void InviteToPlay(bool shouldReconnect);
    // A player id as the server gives them out: kIdLength digits, past the reserved numbers.
    static bool IsValidId(std::string_view id);
    // Takes a localized text.
    void ShowMessageDialog(const std::string& message);

    Required<MainMenuSFSController> mainMenuSFSController{this, "mainMenuSFSController"};
    Required<GUIMainMenu> mainMenu{this, "mainMenu"};
    Required<GUIJoinRoom> guiOnlineGameInit{this, "guiOnlineGameInit"};
    Required<GUIRooms> guiRooms{this, "guiRooms"};
    Required<GUIFriend4XLobby> guiFriend4XLobby{this, "guiFriend4XLobby"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<ui::Label> lblSearchKey{this, "lblSearchKey"};  // The text of the input field.
    Required<ui::Label> lblMyID{this, "lblMyID"};

private:
    void CheckIdAndInvite();

    std::string friendID;
};

}  // namespace hangars

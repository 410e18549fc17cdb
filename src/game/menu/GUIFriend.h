#pragma once

#include <string>
#include <string_view>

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
    static bool IsValidId(std::string_view id);
    // Takes a localized text.
    void ShowMessageDialog(const std::string& message);

    MainMenuSFSController* mainMenuSFSController = nullptr;
    GUIMainMenu* mainMenu = nullptr;
    GUIJoinRoom* guiOnlineGameInit = nullptr;
    GUIRooms* guiRooms = nullptr;
    GUIFriend4XLobby* guiFriend4XLobby = nullptr;
    DialogMessage2* dialogMessage = nullptr;
    ui::Label* lblSearchKey = nullptr;  // The text of the input field.
    ui::Label* lblMyID = nullptr;

private:
    void CheckIdAndInvite();

    std::string friendID;
};

}  // namespace hangars

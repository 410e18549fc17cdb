#pragma once

#include <string>
#include <vector>

#include "engine/Required.h"
#include "engine/Scene.h"
#include "game/screens/GUIBase.h"

namespace hangars {

namespace ui {
class Grid;
class Label;
class ScrollView;
}  // namespace ui

class Camera;
class DialogChooseMode;
class DialogMessage2;
class DialogRoomInfo;
class GUIFriend;
class GUIFriend4XLobby;
class GUIGate;
class GUIJoinRoom;
class GUIMainMenu;
class GUIShop;
class MainMenuSFSController;
class RoomItemController;

// Lists the room groups that the server offers, each a quick match at its own stake, and leads on to the
// friend games. The menu scene owns it.
class GUIRooms : public GUIBase {
public:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    // A quick match in GameUtil::currentRoomGroup.
    void PlayOnline();

    void BtnPlayWithFriendClicked();
    void BtnShopClicked();
    void BtnBackClicked();

    void ShowDialogChooseMode();
    // Both answer false during a slide.
    bool SwitchTo2XMode();
    bool SwitchTo4XMode();
    void ShowDialogRoomInfo(const std::string& name, int betBase, int map, int playerCount, bool unlimited6,
                            Vec3 from, RoomItemController& row);

    bool IsSwitch() const { return isSwitchingPage; }

    Required<MainMenuSFSController> mainMenuSFSController{this, "mainMenuSFSController"};
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<GUIJoinRoom> guiJoinRoom{this, "guiJoinRoom"};
    Required<GUIGate> guiGate{this, "guiGate"};
    Required<GUIFriend> guiFriend{this, "guiFriend"};
    GUIFriend4XLobby* guiFriend4X = nullptr;
    Required<GUIShop> guiShop{this, "guiShop"};
    Required<DialogRoomInfo> dialogRoomInfo{this, "dialogRoomInfo"};
    Required<DialogChooseMode> dialogChooseMode{this, "dialogChooseMode"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};

    Template RoomItemPrefab;
    Required<ui::ScrollView> uiScrollView{this, "uiScrollView"};
    Required<ui::Grid> uiGrid{this, "uiGrid"};
    Required<ui::Label> lblCoin{this, "lblCoin"};
    Required<Camera> mainCamera{this, "mainCamera"};
    Required<GameObject> Cover{this, "Cover"};  // Swallows taps while the mode chooser is open.

    bool isShowingMoreDialog = false;  // The room info is open.

private:
    void SetScrollView();
    void InitRoomList();
    void FillRows();
    bool SwitchToMode(GUIBase& page);

    std::vector<RoomItemController*> rows_;
};

}  // namespace hangars

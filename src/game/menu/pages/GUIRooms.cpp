/*
 * Shows a row for each room group that GameUtil holds, starts quick matches, and leads to the
 * friend games, the shop and the main menu. InitRoomList makes the rows in Start, and FillRows
 * writes their content then and on every OnEnable. Each row is given a pointer back to the page,
 * through which it can reach the public methods. PlayOnline takes its group from
 * gameUtil->currentRoomGroup, so that has to be set beforehand.
 */
#include "game/menu/pages/GUIRooms.h"

#include "game/entity/RoomGroup.h"
#include "game/menu/dialogs/DialogChooseMode.h"
#include "game/menu/dialogs/DialogRoomInfo.h"
#include "game/menu/pages/GUIFriend.h"
#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIShop.h"
#include "game/menu/widgets/RoomItemController.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/DialogUtil.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "rules/board/Board.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/ScrollView.h"

namespace hangars {

void GUIRooms::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::Rooms;
}

void GUIRooms::OnEnable() {
    GUIBase::OnEnable();
    lblCoin->SetText(gameUtil->GetCoinsStr(gameUtil->GetCoinsFromSave(), /*withUnit=*/true));
    // Does nothing as long as Start has not made the rows; on later visits it refreshes their
    // text.
    FillRows();
    // An invitation can lead away from the page while one of these is open.
    dialogRoomInfo->Dismiss();
    dialogChooseMode->Dismiss();
}

void GUIRooms::Start() {
    GUIBase::Start();
    SetScrollView();
    InitRoomList();
    // The gate is lifted last, when the rows are in place.
    guiGate->HideGate(/*isImmediately=*/false);
}

void GUIRooms::Update() {
    // The key is ignored while a dialog or the gate is up. Otherwise it closes the mode chooser if
    // its cover is active, and leaves the page if not.
    if (!BackKeyReleased() || isShowingMoreDialog) return;
    if (DialogUtil::GetInstance().IsDialogOpen() || guiGate->gameObject->ActiveSelf()) return;
    Cover->ActiveSelf() ? dialogChooseMode->BtnCloseClicked() : BtnBackClicked();
}

void GUIRooms::SetScrollView() {
    // Counts on a single column. With cells 100 high and a viewport of 450, four groups need 400
    // and do not scroll, while five need 500 and do.
    const float listHeight = uiGrid->cellSize.y * static_cast<float>(gameUtil->availableRoomGroups.size());
    uiScrollView->SetEnabled(listHeight > uiScrollView->Viewport().height);
}

void GUIRooms::InitRoomList() {
    while (rows_.size() < gameUtil->availableRoomGroups.size()) {
        auto& row = *Scene::Get().Instantiate(RoomItemPrefab, *uiGrid->gameObject).Get<RoomItemController>();
        row.guiRooms = this;
        row.guiJoinRoom = guiJoinRoom;
        row.mainCamera = mainCamera;
        rows_.push_back(&row);
    }
    FillRows();
    uiGrid->Reposition();
}

// In the language of the moment, which may not be that of the login.
void GUIRooms::FillRows() {
    // The smaller count keeps both indexes in range if the number of groups has changed since the
    // rows were made.
    const std::size_t count = std::min(rows_.size(), gameUtil->availableRoomGroups.size());
    for (std::size_t i = 0; i < count; ++i) {
        RoomGroup& group = *gameUtil->availableRoomGroups[i];
        group.SetLanguage(ui::Localization::Get().Language());
        rows_[i]->SetRoomData(static_cast<int>(i), group.displayName, group.coinsBase,
                              rules::kClassicBoard + 1, group.playerRequired, /*hasUnlimited6=*/false);
    }
}

void GUIRooms::PlayOnline() {
    if (isSwitchingPage) return;
    // Without a group the requirement counts as 0. With 500 required, 499 coins bring up the
    // message and 500 pass.
    const RoomGroup* group = gameUtil->currentRoomGroup.get();
    if (gameUtil->GetCoinsFromSave() < (group ? group->coinsRequired : 0)) {
        return dialogMessage->Show({.message = "coins_not_enough"});
    }

    guiGate->ShowGate(/*isImmediately=*/false);
    // The gate is already up here, and the reconnection is told to go on to the online game. This
    // path returns before the event is tracked.
    if (!gameUtil->isLoggedIn || !gameUtil->IsConnected()) {
        return mainMenuSFSController->RetryConnection(ReConnectionType::PlayOnlineOnReconnected,
                                                      /*forceReconnect=*/false);
    }
    SwitchPage(*guiJoinRoom, /*isMoveToLeftSide=*/true);
    if (group) gameUtil->TrackEvent("Online_Game_Start", "room_id", group->id);
}

void GUIRooms::BtnPlayWithFriendClicked() { PressToSwitchPage(*guiFriend, /*isMoveToLeftSide=*/true); }

void GUIRooms::BtnShopClicked() {
    if (!AcceptPress()) return;
    // Set before the switch, so the shop has the page it was opened from when it appears.
    guiShop->lastPage = this;
    SwitchPage(*guiShop, /*isMoveToLeftSide=*/true);
    gameUtil->TrackEvent("Shop_Clicked", "page", "Room");
}

void GUIRooms::BtnBackClicked() { PressToSwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/false); }

void GUIRooms::ShowDialogChooseMode() { dialogChooseMode->ShowDialogPanel(); }

bool GUIRooms::SwitchTo2XMode() { return SwitchToMode(*guiFriend); }

bool GUIRooms::SwitchTo4XMode() { return SwitchToMode(*guiFriend4X); }

bool GUIRooms::SwitchToMode(GUIBase& page) {
    PressToSwitchPage(page, /*isMoveToLeftSide=*/true);
    return !isSwitchingPage;
}

void GUIRooms::ShowDialogRoomInfo(const std::string& name, int betBase, int map, int playerCount,
                                  bool unlimited6, Vec3 from, RoomItemController& row) {
    dialogRoomInfo->ShowDialog(name, betBase, map, playerCount, unlimited6, from, row);
}

}  // namespace hangars

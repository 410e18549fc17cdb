/*
 * Fills one room-group row from the data it is handed and answers presses on the row and on its
 * info button. The row keeps an index, not the group, so StartMultiplayer and IsRatioZone look the
 * group up in GameUtil each time and check the index against the list as it is then. Both press
 * handlers ask guiRooms->AcceptPress first and do nothing when it refuses.
 */
#include "game/menu/widgets/RoomItemController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr int kIconCount = 8;  // A longer list repeats them.

}  // namespace

void RoomItemController::SetRoomData(int newIndex, const std::string& name, int newBetBase, int map,
                                     int newPlayerCount, bool hasUnlimited6) {
    index = newIndex;
    betBase = newBetBase;
    mapId = map;
    playerCount = newPlayerCount;
    isUnlimited6 = hasUnlimited6;

    gameObject->name = fmt::format("RoomItem{:02}", index);
    lblName->SetText(name);
    // Icon names count from one: index 0 gives room_0001, index 7 room_0008, and index 8 room_0001
    // again.
    ImgIcon->sprite = fmt::format("room_{:04}", index % kIconCount + 1);
    lblBetBase->SetText(fmt::format("{}: {}", ui::Localize("bet_base"), FormatThousands(betBase)));
}

void RoomItemController::OnRoomClicked() {
    if (guiRooms->AcceptPress()) StartMultiplayer(playerCount);
}

void RoomItemController::StartMultiplayer(int /*playerCount*/) {
    GameUtil& gameUtil = GameUtil::GetInstance();
    gameUtil.gameType = GameType::QuickPlay;
    // The list may have become shorter since the row was filled, and then the press starts
    // nothing.
    if (index >= std::ssize(gameUtil.availableRoomGroups)) return;
    gameUtil.currentRoomGroup = gameUtil.availableRoomGroups[index];
    guiRooms->PlayOnline();
}

bool RoomItemController::IsRatioZone() const {
    const auto& groups = GameUtil::GetInstance().availableRoomGroups;
    return index < std::ssize(groups) && groups[index]->IsRatioZone();
}

void RoomItemController::OnInfoClicked() {
    if (!guiRooms->AcceptPress()) return;
    guiRooms->isShowingMoreDialog = true;
    guiRooms->ShowDialogRoomInfo(lblName->Text(), betBase, mapId, playerCount, isUnlimited6,
                                 mainCamera->ScreenToWorld(Input::Get().pointerPosition), *this);
}

}  // namespace hangars

/*
 * Fills in one room group's details, grows out of the given point, and passes an OK on to the row
 * that opened it. The row is kept as a bare pointer, so it must live for as long as the dialog can
 * be answered.
 */
#include "game/menu/dialogs/DialogRoomInfo.h"

#include "game/menu/pages/GUIRooms.h"
#include "game/menu/widgets/RoomItemController.h"
#include "game/services/NumberText.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr float kGrowSeconds = 0.3F;

}  // namespace

void DialogRoomInfo::ShowDialog(const std::string& name, int betBase, int map, int playerCount,
                                bool unlimited6, Vec3 from, RoomItemController& row) {
    lblName->SetText(name);
    lblBetBase->SetText(ui::Localize("bet_base") + ": ");
    lblBetBaesValue->SetText(FormatThousands(betBase));
    lblMap->SetText(std::to_string(map));
    lblPlayerCount->SetText(std::to_string(playerCount));
    lblUnlimited6->SetKey(unlimited6 ? "yes" : "no");
    lblStakeNote->SetKey(row.IsRatioZone() ? "room_ratio_note" : "room_stake_note");
    roomItemController = &row;
    GrowFrom(from, kGrowSeconds);
}

void DialogRoomInfo::Update() {
    if (PageBackKeyReleased()) BtnCloseClicked();
}

void DialogRoomInfo::BtnOKClicked() {
    AnswerWith([this] {
        roomItemController->OnRoomClicked();
        Dismiss();
    });
}

// Both the OK button and the end of the shrinking come through here, so the room list's flag is
// cleared whichever way the dialog closes.
void DialogRoomInfo::Dismiss() {
    guiRooms->isShowingMoreDialog = false;
    GrowingDialog::Dismiss();
}

}  // namespace hangars

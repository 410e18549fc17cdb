/*
 * Opens the choice between the two modes over the room list and closes it once a mode has been
 * taken. A refused switch leaves the dialog open for another try.
 */
#include "game/menu/dialogs/DialogChooseMode.h"

#include "game/menu/pages/GUIRooms.h"

namespace hangars {
namespace {

constexpr float kGrowSeconds = 0.15F;

}  // namespace

void DialogChooseMode::ShowDialogPanel() {
    guiRooms->Cover->SetActive(true);
    GrowFrom(kMiddle, kGrowSeconds);
}

void DialogChooseMode::OnClick2XMode() {
    if (guiRooms->SwitchTo2XMode()) Dismiss();
}

void DialogChooseMode::OnClick4XMode() {
    if (guiRooms->SwitchTo4XMode()) Dismiss();
}

void DialogChooseMode::Dismiss() {
    guiRooms->Cover->SetActive(false);
    GrowingDialog::Dismiss();
}

}  // namespace hangars

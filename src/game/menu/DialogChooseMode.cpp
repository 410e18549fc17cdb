/*
 * Opens the choice of two or four players over the Cover of GUIRooms. The close button shrinks the
 * dialog before dismissing it, while an accepted choice dismisses it at once.
 */
#include "game/menu/DialogChooseMode.h"

#include "game/menu/GUIRooms.h"

namespace hangars {
namespace {

constexpr float kGrowSeconds = 0.15F;
constexpr Vec3 kMiddle{0, 0, 0};

}  // namespace

void DialogChooseMode::ShowDialogPanel() {
    guiRooms->Cover->SetActive(true);
    GrowFrom(kMiddle, kGrowSeconds);
}

void DialogChooseMode::BtnCloseClicked() {
    AnswerWith([this] { HideDialog(); });
}

void DialogChooseMode::HideDialog() {
    ShrinkTo(kMiddle, kGrowSeconds, [this] { Dismiss(); });
}

void DialogChooseMode::OnClick2XMode() {
    // If GUIRooms returns false, the dialog stays open.
    if (guiRooms->SwitchTo2XMode()) Dismiss();
}

void DialogChooseMode::OnClick4XMode() {
    if (guiRooms->SwitchTo4XMode()) Dismiss();
}

void DialogChooseMode::Dismiss() {
    guiRooms->Cover->SetActive(false);
    SwitchOff();
}

}  // namespace hangars

/*
 * Moves a pop-up through growing, standing and shrinking. GrowFrom stores the point and the
 * duration, which HideDialog reuses for the way back. Presses pass through AnswerWith, which
 * accepts one only while isActive is set.
 */
#include "game/menu/dialogs/GrowingDialog.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace hangars {
namespace {

constexpr const char* kShrinking = "bgDisableDelay";
constexpr Vec3 kShrunk{0, 0, 1};

Tween& Eased(Tween& tween) { return tween.SetEase(Ease::OutQuad).Replacing(); }

}  // namespace

void GrowingDialog::GrowFrom(Vec3 worldPoint, float seconds) {
    tmpPos = {worldPoint.x, worldPoint.y, 0};
    seconds_ = seconds;
    isActive = false;
    // A dialog reopened while it shrinks still has a Dismiss pending, which would switch it off in
    // the middle of growing.
    StopRoutine(kShrinking);
    Tweens::Get().KillAllOf(*gameObject);

    gameObject->SetActive(true);
    imgBackground->SetActive(true);
    gameObject->SetPosition(tmpPos);
    gameObject->localScale = kShrunk;
    Eased(tween::Scale(*gameObject, {1, 1, 1}, seconds));
    Eased(tween::MoveLocal(*gameObject, {0, 0, 0}, seconds)).OnComplete([this] { setDialogActive(); });
}

// If the object was switched off before the tween completed, the buttons stay dead.
void GrowingDialog::setDialogActive() { isActive = gameObject->ActiveSelf(); }

void GrowingDialog::AnswerWith(std::function<void()> action) {
    if (std::exchange(isActive, false)) AfterButtonDelay(*this, std::move(action));
}

void GrowingDialog::BtnCloseClicked() {
    AnswerWith([this] { HideDialog(); });
}

void GrowingDialog::HideDialog() {
    Eased(tween::Move(*gameObject, tmpPos, seconds_));
    Eased(tween::Scale(*gameObject, kShrunk, seconds_));
    StartRoutine(bgDisableDelay(), kShrinking);
}

Routine GrowingDialog::bgDisableDelay() {
    co_await Seconds(seconds_);
    // Dismiss is virtual, so a derived class also gets to undo its own state after a shrink. An
    // override must call this base version to hide the dialog.
    Dismiss();
}

void GrowingDialog::Dismiss() {
    isActive = false;
    imgBackground->SetActive(false);
    gameObject->SetActive(false);
}

}  // namespace hangars

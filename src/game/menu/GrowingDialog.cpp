/*
 * Grows a dialog out of a point and shrinks it back, with isActive deciding whether its buttons
 * answer. GrowFrom sets it only once the dialog has arrived, and the first answer clears it.
 */
#include "game/menu/GrowingDialog.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Tween.h"

namespace hangars {
namespace {

constexpr Vec3 kShrunk{0, 0, 1};

Tween& Eased(Tween& tween) { return tween.SetEase(Ease::OutQuad).Replacing(); }

}  // namespace

void GrowingDialog::GrowFrom(Vec3 worldPoint, float seconds) {
    isActive = false;
    // A shrink still under way would otherwise work against the growth.
    Tweens::Get().KillAllOf(*gameObject);
    gameObject->SetActive(true);
    imgBackground->SetActive(true);
    // Placed in world coordinates, then moved to the local origin, the middle of its parent.
    gameObject->SetPosition({worldPoint.x, worldPoint.y, 0});
    gameObject->localScale = kShrunk;
    Eased(tween::Scale(*gameObject, {1, 1, 1}, seconds));
    Eased(tween::MoveLocal(*gameObject, {0, 0, 0}, seconds)).OnComplete([this] { isActive = true; });
}

void GrowingDialog::ShrinkTo(Vec3 worldPoint, float seconds, std::function<void()> whenGone) {
    Eased(tween::Move(*gameObject, {worldPoint.x, worldPoint.y, 0}, seconds));
    Eased(tween::Scale(*gameObject, kShrunk, seconds)).OnComplete(std::move(whenGone));
}

void GrowingDialog::AnswerWith(std::function<void()> action) {
    // The exchange lets only the first of two quick clicks through.
    if (std::exchange(isActive, false)) AfterButtonDelay(*this, std::move(action));
}

void GrowingDialog::SwitchOff() {
    isActive = false;
    imgBackground->SetActive(false);
    gameObject->SetActive(false);
}

}  // namespace hangars

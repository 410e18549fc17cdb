/*
 * Moves the dialog's own object off to one side while a page comes in from the other, both over
 * the same time. isSwitchingPage stays set until the page's slide ends.
 */
#include "game/match/dialogs/SlidingDialog.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/screens/GUIBase.h"

namespace hangars {
namespace {

constexpr float kSlideTime = 0.3F;

}  // namespace

void SlidingDialog::SwitchPage(GameObject& page, bool isThisMoveLeft) {
    isSwitchingPage = true;
    const float away = isThisMoveLeft ? -GUIBase::kSlideDistance : GUIBase::kSlideDistance;
    tween::To(*this, gameObject->localPosition.x, away, kSlideTime).OnComplete([this] { setDisabled(); });

    // The page starts opposite to the dialog's exit, so both travel the same way.
    page.localPosition.x = -away;
    page.SetActive(true);
    tween::To(*this, page.localPosition.x, 0, kSlideTime).OnComplete([this] { setSwitchPageFalse(); });
}

void SlidingDialog::setDisabled() {
    AfterDialogMovedAway();
    HideBackground();
}

}  // namespace hangars

/*
 * Runs a banner through a chain of tweens: Show centres and grows it, its completion starts the
 * hold and fade, and the end of the fade parks it at kParkingX.
 */
#include "game/match/GameBoardMessageController.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/Tween.h"

namespace hangars {
namespace {

constexpr Vec3 kGone{0, 0, 1};
constexpr Vec3 kGrown{1.1F, 1.1F, 1};
constexpr float kGrowTime = 0.5F;
constexpr float kHoldTime = 0.5F;
constexpr float kFadeTime = 1;

}  // namespace

void GameBoardMessageController::Show() {
    gameObject->localPosition.x = 0;
    gameObject->localScale = kGone;
    picture->alpha = 0;
    tween::To(*picture, picture->alpha, 1, kGrowTime).Replacing();
    tween::Scale(*gameObject, kGrown, kGrowTime).Replacing().OnComplete([this] { ShowMessageAniEnded(); });
}

void GameBoardMessageController::ShowMessageAniEnded() {
    isShowing = true;
    tween::To(*picture, picture->alpha, 0, kFadeTime).SetDelay(kHoldTime);
    tween::Scale(*gameObject, kGone, kFadeTime).SetDelay(kHoldTime).OnComplete([this] {
        HideMessageAniEnded();
    });
}

void GameBoardMessageController::HideMessageAniEnded() {
    isShowing = false;
    gameObject->localPosition.x = kParkingX;
}

// If the flag is still set on enabling, the fade never reached its end, so the banner is parked
// here instead of staying over the board.
void GameBoardMessageController::OnEnable() {
    if (isShowing) HideMessageAniEnded();
}

}  // namespace hangars

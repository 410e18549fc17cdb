/*
 * Puts the explosion at a place on the board, plays its animation and parks the object 1.2 seconds
 * later instead of destroying it, so it can be played again.
 */
#include "game/match/effects/PlaneExplodeController.h"

#include "engine/Animator.h"
#include "engine/GameObject.h"

namespace hangars {
namespace {

constexpr float kShownTime = 1.2F;

}  // namespace

void PlaneExplodeController::Play(float posX, float posY) {
    gameObject->localPosition = {posX, posY, gameObject->localPosition.z};
    animator->SetEnabled(true);
    animator->Play(kState);
    StartRoutine(HideWithDelay());
}

Routine PlaneExplodeController::HideWithDelay() {
    co_await Seconds(kShownTime);
    gameObject->localPosition.x = kParkingX;
}

}  // namespace hangars

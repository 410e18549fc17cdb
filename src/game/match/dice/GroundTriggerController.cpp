/*
 * After each step of a die, notes whether the middle of any face lies in the volume, and starts or
 * stops a wait when that changes.
 */
#include "game/match/dice/GroundTriggerController.h"

#include "engine/physics/RigidBody.h"

namespace hangars {
namespace {

constexpr float kStayTime = 0.2F;

}  // namespace

void GroundTriggerController::Watch(const RigidBody& die) {
    const bool holdsFace = std::any_of(faceTriggerObject.begin(), faceTriggerObject.end(),
                                       [&](Vec3 face) { return die.HasPointIn(face, *volume); });
    // The exchange stores the new answer and yields the old one. If they are equal, a running wait
    // is left alone.
    if (std::exchange(isReadySendResult, holdsFace) == holdsFace) return;
    if (holdsFace) {
        StartRoutine(startSendResult(), "startSendResult");
    } else {
        StopRoutine("startSendResult");
    }
}

Routine GroundTriggerController::startSendResult() { co_await Seconds(kStayTime); }

}  // namespace hangars

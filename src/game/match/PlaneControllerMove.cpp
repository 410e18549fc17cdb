// Walking the path, and what a plane does where it lands.
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/entity/MapBase.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kMovingDepth = -8;  // In front of every pile.
constexpr float kDelayedMoveWait = 1;

}  // namespace

void PlaneController::Move(int steps) {
    if (hasReachedDestination) return;
    const bool isStackMode = gameUtil->isStackMode;
    if (isStackMode && childObj) childObj->DelayStackedMove(steps);

    stepsToMove = steps;
    hasJumped = false;
    isBackwarding = false;
    notifyMovementEnded = true;
    if (steps < 1) return;

    isMoving = isStackMode;
    gameObject->localPosition.z =
        isStackMode && parentObj ? parentObj->gameObject->localPosition.z - 1 : kMovingDepth;
    MoveAStep();
}

Routine PlaneController::DelayMove(int steps) {
    co_await Seconds(kDelayedMoveWait);
    Move(steps);
}

// When frames are slow the leader can be back on this land before its last follower has left. Marking the
// whole chain at once keeps it from being taken for a resting pile.
void PlaneController::DelayStackedMove(int steps) {
    for (PlaneController* follower = this; follower; follower = follower->childObj) {
        follower->isMoving = steps > 0;
    }
    StartRoutine(DelayStackedMoveConroutine(steps), kFollowRoutine);
}

Routine PlaneController::DelayStackedMoveConroutine(int steps) {
    co_await Seconds(followDelayTime);
    Move(steps);
}

void PlaneController::MoveAStep() {
    --stepsToMove;
    ++gameController->stepsToAdd;
    if (!hasTakenOff) return TakeOff();

    gameController->PlaySoundEffect(GameBoardController::SF_Move);
    const int next = map->GetNextLandIndex(colour, currentLandIndex, isBackwarding);
    const bool turns = map->PointToFlyDirection(currentLandIndex);
    if (turns) RotateToTarget(currentLandIndex, next);
    Travel(next, planeMoveTime).OnComplete([this, turns] {
        if (turns) RotatePlane();
        MoveAnimEndDelegate();
    });
}

// It uses up the whole roll.
void PlaneController::TakeOff() {
    const int takeOffLand = map->GetTakeOffIndex(colour, hasTakenOff);
    hasTakenOff = true;
    stepsToMove = 0;
    gameUtil->needUpdatePlaneSavedState = true;
    SetTapArea(kFlyingTapArea);
    gameController->PlaySoundEffect(GameBoardController::SF_TakeOff);
    RotateToTarget(currentLandIndex, takeOffLand);
    Travel(takeOffLand, takeOffTime).OnComplete([this] { MoveAnimEndDelegate(); });
}

// The order of these checks is the rule of the game: the first that applies is all that happens.
void PlaneController::MoveAnimEndDelegate() {
    if (stepsToMove > 0) {
        RotatePlane();
        return MoveAStep();
    }
    if (parentObj && hasParentCrash) return FollowCapturingLeader();
    if (HasBombed()) return;
    if (HasCrashed()) return StartRoutine(ResetDepthDelay());

    const bool isBlocked =
        gameUtil->isStackMode &&
        !map->GetPlayerPlanesOnLand(*gameController->currentPlayer, currentLandIndex).empty();
    if (!isBlocked && map->IsAtFlyPoint(colour, currentLandIndex)) return FlyAcross();
    if (!isBlocked && !hasJumped && map->GetLandColourAt(currentLandIndex) == colour) return Jump();
    if (map->CheckHasDestinationReached(*this, -1)) return Finish();
    Rest();
}

// The captured planes report the end of the move.
void PlaneController::FollowCapturingLeader() {
    if (childObj) childObj->hasParentCrash = true;
    hasParentCrash = false;
    notifyMovementEnded = false;
    Rest();
}

void PlaneController::FlyAcross() {
    Leap(map->GetIndexAfterFlying(currentLandIndex), GameBoardController::SF_FlyAcross, flyTime);
    if (parentObj) {
        hasJumped = parentObj->hasJumped;
        notifyMovementEnded = parentObj->notifyMovementEnded;
    } else if (CheckCrashingInLandingLane()) {
        notifyMovementEnded = false;
    }
}

void PlaneController::Jump() {
    hasJumped = true;
    Leap(map->GetLandIndexAfterJump4Steps(colour, currentLandIndex), GameBoardController::SF_Jump4, jumpTime);
}

void PlaneController::Leap(int landIndex, int sound, float seconds) {
    if (!isOnline) {
        ++gameController->stepsToAdd;
        gameUtil->matchRecord->UpdateFlyTimes(static_cast<int>(colour), 1);
    }
    gameController->PlaySoundEffect(sound);
    RotateToTarget(currentLandIndex, landIndex);
    Travel(landIndex, seconds).OnComplete([this] { MoveAnimEndDelegate(); });
}

void PlaneController::Finish() {
    hasReachedDestination = true;
    if (gameUtil->isStackMode) ++gameUtil->planesFlyingCount;
    FlyBackHome(/*hasFinished=*/true, /*isResign=*/false);
}

void PlaneController::Rest() {
    // The last plane of a chain reports for all.
    if (gameUtil->isStackMode && childObj) notifyMovementEnded = false;
    CheckPlaneStacking(*gameController->currentPlayer, /*isInitialChecking=*/false);
    RotatePlane();
    isMoving = false;
    if (notifyMovementEnded) StartRoutine(PlaneMoveEndDelay(GameUtil::PlaneMoveEndDelay));
}

// While flights home are counted, the last of them ends the move and a resting plane has nothing to say.
Routine PlaneController::PlaneMoveEndDelay(float seconds) {
    co_await Seconds(seconds);
    if (gameUtil->planesFlyingCount == 0 && map->IsPlayerPlanesFinishedMove(*gameController->currentPlayer)) {
        gameController->PlaneMovementEnded();
    }
}

}  // namespace hangars

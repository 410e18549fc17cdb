// Captures, bombs, landing-lane crashes and the flight home that follows them.
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Tween.h"
#include "game/entity/BomberLand.h"
#include "game/entity/MapBase.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kFlyingHomeDepth = -5;
constexpr float kBlastDelay = 0.5F;
constexpr float kLandingLaneCrashDelay = 0.5F;  // About when the flight passes over the lane.
constexpr float kCaptorOnTopTime = 1;
constexpr float kHangarReportDelay = 0.6F;

}  // namespace

bool PlaneController::HasBombed() {
    BomberLand* bomb = map->GetBomberLandByLandIndex(currentLandIndex);
    if (!bomb || !bomb->StepAndExplode(1)) return false;

    bomb->Explode();
    Explode(bomb->landID);
    StartRoutine(Blast(bomb->killLands));
    return true;
}

Routine PlaneController::Blast(std::vector<int> killLands) {
    co_await Seconds(kBlastDelay);
    for (PlaneController* victim : map->GetPlanesOnLand(gameController->players, killLands))
        ShootDown(*victim);
}

bool PlaneController::HasCrashed() {
    MapBase::Planes victims = map->GetPlanesOnLand(gameController->players, currentLandIndex);
    std::erase_if(victims, [this](const PlaneController* plane) { return plane->colour == colour; });
    if (victims.empty()) return false;

    for (PlaneController* victim : victims) ShootDown(*victim);
    Explode(currentLandIndex);
    RotatePlane();
    isMoving = false;
    if (childObj) childObj->hasParentCrash = true;
    LeaveChain();
    return true;
}

// The followers of a stack take their depth from the pile, so its leader steps back at once.
Routine PlaneController::ResetDepthDelay() {
    co_await Seconds(gameUtil->isStackMode ? 0 : kCaptorOnTopTime);
    gameObject->localPosition.z = 0;
}

bool PlaneController::CheckCrashingInLandingLane() {
    MapBase::Planes crashed = map->GetPlanesCrashedInLandingLane(gameController->players, currentLandIndex);
    if (crashed.empty()) return false;

    hasJumped = true;
    gameUtil->planesFlyingCount += static_cast<int>(crashed.size());
    StartRoutine(DelayFlyBackHome(std::move(crashed)));
    return true;
}

Routine PlaneController::DelayFlyBackHome(std::vector<PlaneController*> planesCrashing) {
    co_await Seconds(kLandingLaneCrashDelay);
    Explode(planesCrashing.front()->currentLandIndex);
    for (PlaneController* plane : planesCrashing)
        plane->FlyBackHome(/*hasFinished=*/false, /*isResign=*/false);
}

void PlaneController::ShootDown(PlaneController& victim) {
    ++gameUtil->planesFlyingCount;
    victim.FlyBackHome(/*hasFinished=*/false, /*isResign=*/false);
    if (isOnline) return;
    gameUtil->matchRecord->UpdateKilledPlaneCount(static_cast<int>(colour), 1);
    gameUtil->matchRecord->UpdateBeingKilledPlaneCount(static_cast<int>(victim.colour), 1);
}

void PlaneController::Explode(int landIndex) {
    const Vec2 at = LandPosition(landIndex);
    gameController->PlaySoundEffect(GameBoardController::SF_Crashed);
    gameController->PlayExplodeAnimation(at.x, at.y);
}

void PlaneController::FlyBackHome(bool hasFinished, bool isResign) {
    gameUtil->needUpdatePlaneSavedState = true;
    // A blast can catch a follower in mid-air or before it has left: nothing of its move may linger.
    StopRoutine(kFollowRoutine);
    StopGliding();
    LeaveChain();
    hasParentCrash = false;

    if (hasFinished) {
        gameController->PlaySoundEffect(GameBoardController::SF_WinFlyHome);
    } else {
        hasTakenOff = false;
        SetTapArea(kHangarTapArea);
    }
    RotateToTarget(currentLandIndex, homeLandIndex);
    gameObject->localPosition.z = kFlyingHomeDepth;

    if (isResign) {
        currentLandIndex = homeLandIndex;
        PutOn(homeLandIndex);
        isMoving = false;
    } else {
        Travel(homeLandIndex, flyHomeTime).OnComplete([this] { LandInHangar(); });
    }
}

void PlaneController::LandInHangar() {
    if (hasReachedDestination) spriteRenderer->sprite = spriteWon;
    gameObject->SetAngle(0);
    gameObject->localPosition.z = 0;
    isMoving = false;
    StartRoutine(ReportFlightHome());
}

// The flight is counted, so its report may wait for the rest of a stack but must never be dropped.
Routine PlaneController::ReportFlightHome() {
    co_await Seconds(kHangarReportDelay);
    while (!map->IsPlayerPlanesFinishedMove(*gameController->currentPlayer)) co_await NextFrame();
    gameController->PlaneMovementEnded();
}

void PlaneController::OnResign() {
    FlyBackHome(/*hasFinished=*/false, /*isResign=*/true);
    gameObject->SetActive(false);
}

}  // namespace hangars

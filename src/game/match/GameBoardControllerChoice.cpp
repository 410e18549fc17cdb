// Choosing a plane, by a tap or by the computer, and starting its move.
#include "engine/Tween.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "rules/Die.h"

namespace hangars {
namespace {

// Turns a rolled number into a plane's move. A person's tap goes from PlaneClicked through
// TryToMovePlane, while AutoMovePlane and AISubstituteToMove let the player object pick. These
// paths leave their choice in currentPlane, which MovePlane reads, so it must be set first.
// Offline MovePlane starts the move itself; online it only reports the plane to the server, and
// MovePlaneSpecified starts a move from a plane index. canClickPlane is the gate for taps, and
// EndPlaneChoice shuts it and stops a tap still in progress.
constexpr const char* kGlowTween = "imgPlaneGlowList";
constexpr Vec3 kGlowParking{-721, 0, 0};
constexpr Vec3 kSmallGlow{0.3F, 0.3F, 1};
constexpr Vec3 kLargeGlow{0.4F, 0.4F, 1};
constexpr float kGlowResizeTime = 0.3F;
constexpr float kGlowShrinkDelay = 0.8F;

constexpr const char* kTapRoutine = "TryToMovePlane";
constexpr float kWrongTapWait = 0.2F;
constexpr float kSixMoveDelay = 0.2F;  // Leaves the stage to the bonus banner.
constexpr float kAutoMoveDelay = 1;

}  // namespace

void GameBoardController::ShowPlaneGlows() {
    StopPlaneGlows();
    for (const PlaneController* plane : currentPlayer->planes) {
        // A plane with a parentObj gets no glow of its own; in stack mode LeaderOf turns a tap on
        // it into a move of the plane that leads the stack.
        if (plane->parentObj || !plane->CanMove(rolledNumber)) continue;
        GameObject& glow = *imgPlaneGlowList[plane->index];
        glow.localPosition = plane->gameObject->localPosition + Vec3(0, 0, 1);
        glow.SetActive(true);
        FlashPlaneGlows(glow);
    }
}

void GameBoardController::FlashPlaneGlows(GameObject& glow) {
    // The glow grows for 0.3 s, rests, shrinks from 0.8 s to 1.1 s and then starts over. Both
    // tweens carry kGlowTween, so one Kill in StopPlaneGlows ends the loop.
    tween::Scale(glow, kLargeGlow, kGlowResizeTime).SetId(kGlowTween);
    tween::Scale(glow, kSmallGlow, kGlowResizeTime)
        .SetDelay(kGlowShrinkDelay)
        .SetId(kGlowTween)
        .OnComplete([this, &glow] { FlashPlaneGlows(glow); });
}

void GameBoardController::StopPlaneGlows() {
    // Killed before the reset, or a running tween would go on changing the scale set below.
    Tweens::Get().Kill(kGlowTween);
    for (GameObject* glow : imgPlaneGlowList) {
        glow->SetActive(false);
        glow->localPosition = kGlowParking;
        glow->localScale = kSmallGlow;
    }
}

// A countdown or the server can settle the choice while a tap is still being acted on.
void GameBoardController::EndPlaneChoice() {
    canClickPlane = false;
    // A tap may be waiting for the zoom, and would otherwise wake up and call MovePlane a second
    // time.
    StopRoutine(kTapRoutine);
    StopPlaneGlows();
}

void GameBoardController::PlaneClicked(GameObject& object) {
    if (!canClickPlane) return;
    // Shut before the routine starts, so a second tap cannot start another one; a wrong tap opens
    // it again after kWrongTapWait.
    canClickPlane = false;
    StartRoutine(TryToMovePlane(object.Get<PlaneController>()), kTapRoutine);
}

Routine GameBoardController::TryToMovePlane(PlaneController* tapped) {
    if (!tapped || !tapped->CanMove(rolledNumber)) {
        co_await Seconds(kWrongTapWait);
        canClickPlane = true;
        co_return;
    }
    readyZoom = false;
    currentPlane = LeaderOf(*tapped).gameObject;
    StopPlaneGlows();
    if (autoZoomOut && IsZoomedIn()) {
        StartToZoomOut();
        co_await Seconds(kZoomOutWait);
    } else {
        co_await NextFrame();
    }
    MovePlane(/*isCountDownEnded=*/false);
}

PlaneController& GameBoardController::LeaderOf(PlaneController& plane) const {
    if (!gameUtil->isStackMode) return plane;
    for (PlaneController* stacked : map->GetPlayerPlanesOnLand(*currentPlayer, plane.currentLandIndex)) {
        if (!stacked->parentObj) return *stacked;
    }
    // No plane found on that land is without a parentObj, so the plane stands for itself.
    return plane;
}

void GameBoardController::AutoMovePlane(bool isCountDownEnded) {
    EndPlaneChoice();
    PlaneController* chosen = currentPlayer->GetSuitablePlaneToMove(*map, players, rolledNumber);
    if (!chosen) return;

    currentPlane = LeaderOf(*chosen).gameObject;
    if (!isOnline && rolledNumber == rules::kDieFaces) {
        StartRoutine(MovePlaneWithDelay(kSixMoveDelay, isCountDownEnded));
    } else {
        MovePlane(isCountDownEnded);
    }
}

void GameBoardController::AutoMovePlaneWithDelay() {
    Invoke("AutoMovePlane", kAutoMoveDelay, [this] { AutoMovePlane(/*isCountDownEnded=*/false); });
}

void GameBoardController::AISubstituteToMove() {
    const PlaneController* chosen =
        currentPlayer->GetSuitablePlaneToMove(*map, players, rolledNumber, Difficulty::EASY);
    // Tested before EndPlaneChoice, so that without a suitable plane the person can still tap.
    if (!chosen) return;
    EndPlaneChoice();
    currentPlane = chosen->gameObject;
    MovePlane(/*isCountDownEnded=*/false);
}

void GameBoardController::HelpToMovePlane(Player& player) {
    if (PlaneController* chosen = player.GetSuitablePlaneToMove(*map, players, rolledNumber)) {
        // Only tells the server, under the helped player's index; this method changes none of the
        // match state itself.
        gameBoardSFSController->TellServerPlaneSelected(*chosen, player.index, rolledNumber, gotRollBonus,
                                                        /*isCountDownEnded=*/false);
    }
}

Routine GameBoardController::MovePlaneWithDelay(float seconds, bool isCountDownEnded) {
    isInAction = true;
    co_await Seconds(seconds);
    MovePlane(isCountDownEnded);
}

void GameBoardController::MovePlane(bool isCountDownEnded) {
    planeController = currentPlane->Get<PlaneController>();
    if (!isOnline) {
        // Set before Move, because PlaneMovementEnded treats an end without isMoving as an error.
        isMoving = true;
        isInAction = true;
        SetMovePlaneLocalAction();
        planeController->Move(rolledNumber);
    } else if (isMyTurn && status != GameStatus::Ended) {
        gameBoardSFSController->TellServerPlaneSelected(*planeController, gameUtil->MyIndex(), rolledNumber,
                                                        gotRollBonus, isCountDownEnded);
    }
}

void GameBoardController::MovePlaneSpecified(int planeIndex, int number, bool gotBonusRoll,
                                             int nextPlayerIndex) {
    // Rejected before anything changes, so an index out of range leaves a pending choice open.
    if (!currentPlayer || planeIndex < 0 || planeIndex >= std::ssize(currentPlayer->planes)) return;
    EndPlaneChoice();
    isMoving = true;
    isInAction = true;
    gotRollBonus = gotBonusRoll;
    targetPlayerIndex = nextPlayerIndex;
    planeController = currentPlayer->planes[planeIndex];
    currentPlane = planeController->gameObject;
    planeController->ResetPlaneStacking(*currentPlayer);
    planeController->Move(number);
}

}  // namespace hangars

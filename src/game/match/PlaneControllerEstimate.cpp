// What the computer player expects of a move.
#include "game/entity/MapBase.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr int kFlightSteps = 12;  // What a flight gains on the classic board; it counts the same on all.

}  // namespace

// Works out where a roll would end without moving the plane; each call overwrites the estimate
// fields except score.
int PlaneController::GetLandIndexAfterMoving(int steps) {
    const auto ownPlanesOn = [this](int land) {
        return static_cast<int>(map->GetPlayerPlanesOnLand(*gameController->currentPlayer, land).size());
    };
    // A pile counts once per plane: a roll of 5 with two planes here gives 10. Jumps and flights
    // below add their steps only once.
    stepsCanMove = steps * ownPlanesOn(currentLandIndex);
    eatenPlaneCount = 0;

    int land = map->GetLandIndexAfterMovingSpecifiedSteps(colour, hasTakenOff, currentLandIndex, steps);
    int captured = BringOthersHomeCount(land);
    const auto jump = [&] {
        stepsCanMove += rules::kJumpSteps;
        land = map->GetLandIndexAfterJump4Steps(colour, land);
    };

    // A capture ends the move, so a plane that captures does not jump. A fly point is left to the
    // flight below.
    const bool jumps = captured == 0 && map->GetLandColourAt(land) == colour && !map->IsFlyPoint(land);
    if (jumps) {
        jump();
        captured = BringOthersHomeCount(land);
    }
    if (captured == 0 && map->IsAtFlyPoint(colour, land)) {
        land = map->GetIndexAfterFlying(land);
        stepsCanMove += kFlightSteps;
        eatenPlaneCount =
            static_cast<int>(map->GetPlanesCrashedInLandingLane(gameController->players, land).size());
        captured = BringOthersHomeCount(land);
        // A jump follows a flight only if none came before it and the flight hit nothing; in the
        // real move a lane crash sets hasJumped to the same effect.
        if (!jumps && eatenPlaneCount + captured == 0 && map->GetLandColourAt(land) == colour) jump();
    }

    canStacks = gameUtil->isStackMode ? ownPlanesOn(land) : 0;
    eatenPlaneCount += captured;
    willReachDestination = map->CheckHasDestinationReached(*this, land);
    if (!hasTakenOff) stepsCanMove = 0;
    return land;
}

int PlaneController::BringOthersHomeCount(int comingLandIndex) const {
    const MapBase::Planes planes = map->GetPlanesOnLand(gameController->players, comingLandIndex);
    // The first plane's colour stands for the whole land; the seat's own planes count as none.
    return !planes.empty() && planes.front()->colour != colour ? static_cast<int>(planes.size()) : 0;
}

bool PlaneController::WillBringOthersHome(int comingLandIndex) const {
    return BringOthersHomeCount(comingLandIndex) > 0;
}

}  // namespace hangars

#include "game/entity/maps/Map0.h"

#include "game/entity/DangerScoring.h"

namespace hangars {
namespace {

constexpr int kRingLength = 52;

// With this many steps left a plane stands where the next colour enters the ring.
constexpr int kExposedFrom = 39;
constexpr int kExposedTo = 44;

}  // namespace

Map0::Map0() : MapBase(rules::kClassicBoard) { boundaryAfterZoom = kCentredBoundary; }

bool Map0::IsFlyPoint(int destination) const { return board.FlightFrom(destination) != nullptr; }

void Map0::SetScoreForHardMode(const Players& players, const Player& me, PlaneController& plane,
                               int remainingSteps, bool willReachDestination) const {
    const DangerScoring scoring(plane, kRingLength, DangerScoring::Trace::Off);
    if (DangerScoring::IsHomewardOnRing(remainingSteps, willReachDestination)) scoring.Hurry();
    if (remainingSteps >= kExposedFrom && remainingSteps <= kExposedTo) scoring.Lower();
    scoring.WeighEnemiesOnRing(players, me);
}

}  // namespace hangars

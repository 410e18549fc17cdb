/*
 * Adjusts a plane's hard-level score on a ring of length 36: a homeward plane is hurried, then the
 * enemies on the ring are weighed.
 */
#include "game/entity/maps/Map1.h"

#include "game/entity/DangerScoring.h"

namespace hangars {
namespace {

constexpr int kRingLength = 36;

}  // namespace

void Map1::SetScoreForHardMode(const Players& players, const Player& me, PlaneController& plane,
                               int remainingSteps, bool willReachDestination) const {
    const DangerScoring scoring(plane, kRingLength, DangerScoring::Trace::On);
    if (DangerScoring::IsHomewardOnRing(remainingSteps, willReachDestination)) scoring.Hurry();
    scoring.WeighEnemiesOnRing(players, me);
}

}  // namespace hangars

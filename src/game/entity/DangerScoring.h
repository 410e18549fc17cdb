#pragma once

#include <vector>

#include "game/entity/MapBase.h"

namespace hangars {

// The adjustments that the boards make to one plane's score on the hard difficulties. Distances are
// differences of land indices, which is exact on a ring and a rough guess anywhere else.
class DangerScoring {
public:
    enum class Trace { Off, On };

    DangerScoring(PlaneController& plane, int ringLength, Trace trace)
        : plane_(plane), ringLength_(ringLength), trace_(trace) {}

    // Near enough to the destination that losing the plane would hurt.
    static bool IsHomeward(int remainingSteps);
    // The ring boards also hurry a plane that waits three steps from the destination.
    static bool IsHomewardOnRing(int remainingSteps, bool willReachDestination);
    static std::vector<int> EnemyLands(const MapBase::Players& players, const Player& me);

    void Hurry() const;
    void Lower() const;
    void AvoidLandingAheadOf(int enemyLand) const;
    // For a plane on the ring: avoids landing just ahead of the enemies on it, and flees those behind.
    void WeighEnemiesOnRing(const MapBase::Players& players, const Player& me) const;

private:
    void FleeFrom(int enemyLand) const;

    PlaneController& plane_;
    int ringLength_;
    Trace trace_;
};

}  // namespace hangars

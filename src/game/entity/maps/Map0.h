#pragma once

#include "game/entity/MapBase.h"

namespace hangars {

// The classic board, on which every online match is played.
class Map0 final : public MapBase {
public:
    Map0();

    bool IsFlyPoint(int destination) const override;
    void SetScoreForHardMode(const Players& players, const Player& me, PlaneController& plane,
                             int remainingSteps, bool willReachDestination) const override;
};

}  // namespace hangars

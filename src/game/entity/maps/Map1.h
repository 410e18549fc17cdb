#pragma once

#include "game/entity/MapBase.h"

namespace hangars {

// The ring with the hangars inside it. As on the classic board, the computer flees from its pursuers here.
class Map1 final : public MapBase {
public:
    Map1() : MapBase(1) {}

    void SetScoreForHardMode(const Players& players, const Player& me, PlaneController& plane,
                             int remainingSteps, bool willReachDestination) const override;
};

}  // namespace hangars

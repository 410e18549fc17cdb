#pragma once

#include "game/entity/MapBase.h"

namespace hangars {

// The crossroads, whose centre carries a bomb when the danger zone is switched on.
class Map16 final : public MapBase {
public:
    Map16();

    void InitLands() override;
    bool PointToFlyDirection(int currentLandIndex) const override;
};

}  // namespace hangars

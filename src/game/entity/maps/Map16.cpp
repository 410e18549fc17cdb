/*
 * Sets up the crossroads board and, when the danger zone is enabled, its one bomber land.
 */
#include "game/entity/maps/Map16.h"

#include <algorithm>

#include "game/entity/BomberLand.h"
#include "game/services/GameUtil.h"

namespace hangars {

Map16::Map16() : MapBase(rules::kDangerZoneBoard) { boundaryAfterZoom = kCentredBoundary; }

void Map16::InitLands() {
    MapBase::InitLands();
    if (!gameUtil.isDangerZoneEnable) return;

    const rules::DangerZone& zone = board.dangerZone.value();
    // Clearing first keeps a repeated InitLands from adding a second bomber land.
    bomberLands.clear();
    bomberLands.push_back(std::make_unique<BomberLand>(zone.land, bombTimeToExplode, zone.killLands));
}

// True on the take-off land of each colour.
bool Map16::PointToFlyDirection(int currentLandIndex) const {
    return std::any_of(rules::kColours.begin(), rules::kColours.end(),
                       [&](MyColour colour) { return board.TakeOffLand(colour) == currentLandIndex; });
}

}  // namespace hangars

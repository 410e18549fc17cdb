// Piles of one seat's planes: how they are laid out and, in stack mode, chained.
#include "engine/GameObject.h"
#include "game/entity/MapBase.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"

namespace hangars {

void PlaneController::CheckPlaneStacking(Player& player, bool isInitialChecking) {
    const bool isStackMode = gameUtil->isStackMode;
    const MapBase::Planes pile = map->GetPlayerPlanesOnLand(player, currentLandIndex);
    const int pileSize = static_cast<int>(pile.size());
    // In stack mode a plane that is arriving still counts as moving, so the pile leaves it out.
    const bool isArriving = isStackMode && !isInitialChecking;
    const int placeInPile = isArriving ? pileSize : pileSize - 1;

    LeaveChain();
    if (placeInPile < 1) {
        gameObject->localPosition.z = 0;
        return;
    }
    TranslateOnStacking(placeInPile, pileSize, isInitialChecking);

    if (isArriving) {
        for (PlaneController* resting : pile) {
            if (!resting->parentObj) Lead(*resting);
        }
    } else if (isStackMode) {
        for (int i = 1; i < pileSize; ++i) pile[i - 1]->Lead(*pile[i]);
    }
}

void PlaneController::ResetPlaneStacking(Player& player) {
    const MapBase::Planes pile = map->GetPlayerPlanesOnLand(player, currentLandIndex, this);
    if (pile.size() < 2) return;

    int placeInPile = 0;
    for (PlaneController* plane : pile) {
        const Vec2 place = LandPosition(currentLandIndex) + SetPlaneOffsetsByMyLocation(placeInPile);
        plane->gameObject->localPosition = Vec3(place, -placeInPile++);
    }
}

// A pile leans a different way in each quarter of the board.
Vec2 PlaneController::SetPlaneOffsetsByMyLocation(int placeInPile) const {
    const float offset = static_cast<float>(placeInPile) * -map->planeStackOffset;
    const Vec3& at = gameObject->localPosition;
    return {at.y > 0 ? -offset : offset, at.x < 0 ? -offset : offset};
}

void PlaneController::TranslateOnStacking(int placeInPile, int pileSize, bool atOnce) {
    const Vec3 place(Vec2(gameObject->localPosition) + SetPlaneOffsetsByMyLocation(placeInPile), -pileSize);
    if (atOnce) {
        gameObject->localPosition = place;
    } else {
        Glide(place, stackingTime);
    }
}

void PlaneController::Lead(PlaneController& follower) {
    childObj = &follower;
    follower.parentObj = this;
}

void PlaneController::LeaveChain() {
    parentObj = nullptr;
    childObj = nullptr;
}

}  // namespace hangars

/*
 * Queues all hops along a seat's path at once, with delays that make them run one after another.
 * The last hop calls Stop, which destroys the object after a pause.
 */
#include "game/match/effects/PathParticleController.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"

namespace hangars {
namespace {

constexpr const char* kTweenId = "PathParticle";
constexpr float kHopTime = 0.2F;
constexpr float kLingerTime = 2;

}  // namespace

void PathParticleController::Play(const MapBase& map, const Player& player) {
    const auto& path = map.paths[static_cast<int>(player.colour)];
    const auto placeOf = [&](std::size_t position) {
        const Land& land = *map.GetLandAt(path[position]);
        return Vec3(land.x, land.y, 0);
    };

    // The path needs at least one land, as its first place is read unchecked.
    gameObject->localPosition = placeOf(0);
    for (std::size_t position = 1; position < path.size(); ++position) {
        Tween& hop = tween::MoveLocal(*gameObject, placeOf(position), kHopTime);
        // The hop to position 1 starts at once, to 2 after 0.2 seconds and to 3 after 0.4, each as
        // the one before it ends.
        hop.SetEase(Ease::OutQuad).SetDelay(static_cast<float>(position - 1) * kHopTime).SetId(kTweenId);
        if (position + 1 == path.size()) hop.OnComplete([this] { Stop(); });
    }
}

void PathParticleController::Stop() {
    Tweens::Get().Kill(kTweenId);
    Invoke("Destroy", kLingerTime, [this] { gameObject->Destroy(); });
}

}  // namespace hangars

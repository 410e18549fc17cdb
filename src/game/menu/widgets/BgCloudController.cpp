/*
 * Scatters the menu's clouds at the start, so that they drift at different sizes and speeds and
 * don't all set off from the same edge.
 */
#include "game/menu/widgets/BgCloudController.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "ui/LoopingTween.h"

namespace hangars {
namespace {

constexpr float kSmallestScale = 0.4F;
constexpr int kFastestSeconds = 20;
constexpr int kSlowestSeconds = 59;

}  // namespace

void BgCloudController::Start() {
    Random& random = Random::Get();
    for (ui::TweenPosition* drift : cloud) {
        GameObject& object = *drift->gameObject;
        const float scale = random.Range(kSmallestScale, 1.F);
        object.localScale = {scale, scale, 1};

        // Both ends take the cloud's present height, so it drifts level. This has to be read
        // before localPosition is overwritten below.
        drift->from = {drift->from.x, object.localPosition.y, 1};
        drift->to = {drift->to.x, object.localPosition.y, 1};
        drift->duration = static_cast<float>(random.Range(kFastestSeconds, kSlowestSeconds + 1));
        drift->progress = random.Range(0.F, 1.F);
        // Puts the cloud where its progress says: at 0.25 between x -400 and 400 it starts at
        // -200.
        object.localPosition = Lerp(drift->from, drift->to, drift->progress);
        drift->SetEnabled(true);
    }
}

}  // namespace hangars

/*
 * Counts landings towards timesToExplode and mirrors the count on an optional bar. AssignDisplay
 * finds the bar and prepares a paused, endlessly looping colour tween, which SetProgress then
 * plays or pauses. Without a bar SetProgress returns before it reaches the tween.
 */
#include "game/entity/BomberLand.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr Colour normalEnergyColor = Colour::Hex(0x4EFF4A);
constexpr Colour dangerEnergyColor = Colour::Hex(0xFFFF4A);
constexpr float kFillSeconds = 1;
constexpr float kPulseSeconds = 3;

}  // namespace

BomberLand::BomberLand(int landID, int timesToExplode, std::vector<int> killLands)
    : landID(landID), timesToExplode(timesToExplode), killLands(std::move(killLands)) {}

// A true result leaves the counter at or above the limit; it goes back to 0 only in Explode.
bool BomberLand::StepAndExplode(int addition) {
    counter += addition;
    SetProgress();
    return counter >= timesToExplode;
}

void BomberLand::Explode() {
    counter = 0;
    SetProgress();
}

void BomberLand::SetProgress() {
    if (!progressBar || counter > timesToExplode) return;

    // The bar is full one landing before the explosion: with timesToExplode 3, counts of 0, 1 and
    // 2 fill it to 0, 0.5 and 1.
    const int safeLandings = timesToExplode - 1;
    // A limit of 1 leaves no safe landing, so the bar is full and pulsing at once, and the
    // division below never sees a zero.
    if (safeLandings == 0) {
        progressBar->fillAmount = 1;
        normalToDangerTweener->Play();
        return;
    }

    const float fill = std::clamp(static_cast<float>(counter) / static_cast<float>(safeLandings), 0.F, 1.F);
    tween::To(*progressBar, progressBar->fillAmount, fill, kFillSeconds).Replacing();
    if (counter == safeLandings) {
        progressBar->colour = normalEnergyColor;
        normalToDangerTweener->Rewind().Play();
    } else {
        normalToDangerTweener->Pause();
    }
}

void BomberLand::AssignDisplay(GameObject& display) {
    const GameObject* bar = display.FindChild("ProgressBar");
    progressBar = bar ? bar->Get<ui::Sprite>() : nullptr;
    if (!progressBar) return;

    normalToDangerTweener = &tween::To(*progressBar, progressBar->colour, dangerEnergyColor, kPulseSeconds)
                                 .SetLoops(Tween::kForever, LoopType::Yoyo)
                                 .Pause();
    SetProgress();
}

}  // namespace hangars

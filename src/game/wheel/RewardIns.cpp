#include "game/wheel/RewardIns.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/services/NumberText.h"
#include "game/wheel/Reward.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// On a crowded wheel the figures are as tall as a slice is wide this far from the hub.
constexpr float kTextRadius = 100;

constexpr float kFlashWhiteness = 0.55F;
constexpr float kFlashSeconds = 0.2F;
constexpr int kFlashes = 4;

}  // namespace

void RewardIns::Place(int index, int sliceCount, Colour colour) {
    const float width = 360 / static_cast<float>(sliceCount);
    gameObject->localAngle = width / 2 - width * static_cast<float>(index);
    _Image->fillAmount = width / 360;
    _Image->colour = colour;
    _Text->gameObject->localAngle = 90 - width / 2;
    _Text->fontSize = std::min(_Text->fontSize, kTextRadius * Radians(width));
    farEdge->localAngle = -width;
}

void RewardIns::UpdateRewardData(const Reward& reward) { _Text->SetText(FormatThousands(reward.Quantity)); }

void RewardIns::Flash() {
    tween::To(*_Image, _Image->colour, Lerp(_Image->colour, Colour{}, kFlashWhiteness), kFlashSeconds)
        .SetLoops(2 * kFlashes, LoopType::Yoyo);
}

}  // namespace hangars

/*
 * Runs the count as a named routine, so that a new count can stop the one before it and two never
 * write to the label in turn.
 */
#include "game/menu/widgets/CoinCounter.h"

#include "engine/GameObject.h"
#include "game/services/NumberText.h"
#include "ui/Label.h"
#include "ui/LoopingTween.h"

namespace hangars {
namespace {

constexpr const char* kCounting = "Count";
constexpr int kSteps = 25;  // The last one makes up for the rounding.
constexpr float kStepSeconds = 0.05F;
constexpr float kLastStepSeconds = 0.1F;

}  // namespace

void CoinCounter::UpdateCoins(std::int64_t currentCoins, int coinChange) {
    StopRoutine(kCounting);
    StartRoutine(Count(currentCoins, coinChange), kCounting);
}

// A change of 1030 adds 1030 / 25 = 41 a step, reaching 984 after 24 steps, and the last line sets
// the full 1030. A change smaller than 25 either way shows no movement until then. The count takes
// about 1.3 seconds.
Routine CoinCounter::Count(std::int64_t currentCoins, int coinChange) {
    tweenScaleComponent = gameObject->Get<ui::TweenScale>();
    if (tweenScaleComponent) tweenScaleComponent->SetEnabled(true);

    for (std::int64_t step = 1; step < kSteps; ++step) {
        co_await Seconds(kStepSeconds);
        txtCoin->SetText(FormatThousands(currentCoins + step * (coinChange / kSteps)));
    }
    StopPulsing();
    co_await Seconds(kLastStepSeconds);
    txtCoin->SetText(FormatThousands(currentCoins + coinChange));
}

void CoinCounter::StopPulsing() {
    if (!tweenScaleComponent) return;
    tweenScaleComponent->SetEnabled(false);
    // The pulse may stop at any size, so the scale is put back by hand.
    gameObject->localScale = {1, 1, 1};
}

}  // namespace hangars

#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
class TweenScale;
}  // namespace ui

// Counts a label from one balance to the next. A ui::TweenScale on the same object, which starts disabled,
// pulses meanwhile. The menu's dialogs and the wheel each have their kind.
class CoinCounter : public Component {
public:
    void OnDisable() override { StopPulsing(); }

    // Takes over from a count that is still running.
    void UpdateCoins(std::int64_t currentCoins, int coinChange);

    Required<ui::Label> txtCoin{this, "txtCoin"};

private:
    Routine Count(std::int64_t currentCoins, int coinChange);
    void StopPulsing();

    Ref<ui::TweenScale> tweenScaleComponent;
};

}  // namespace hangars

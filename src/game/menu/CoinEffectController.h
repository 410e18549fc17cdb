#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Label;
}
class DrawGroup;
class ParticleSystem;

// A shower of coins with the amount received. Its object is switched on for as long as it plays. The menu
// scene owns it.
class CoinEffectController : public Component {
public:
    void OnEnable() override;

    // While it is playing, this only changes the amount.
    void Play(int coinsAdded);

    ParticleSystem* psDroppingCoins = nullptr;
    ParticleSystem* psDroppingCoinsSpark = nullptr;
    DrawGroup* imgCoinsAdded = nullptr;  // The plate with the amount.
    ui::Label* lblCoins = nullptr;

private:
    Routine PlaySounds();
};

}  // namespace hangars

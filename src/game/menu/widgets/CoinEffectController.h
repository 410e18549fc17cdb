#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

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

    Required<ParticleSystem> psDroppingCoins{this, "psDroppingCoins"};
    Required<ParticleSystem> psDroppingCoinsSpark{this, "psDroppingCoinsSpark"};
    Required<DrawGroup> imgCoinsAdded{this, "imgCoinsAdded"};  // The plate with the amount.
    Required<ui::Label> lblCoins{this, "lblCoins"};

private:
    Routine PlaySounds();
};

}  // namespace hangars

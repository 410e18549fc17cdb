#pragma once

#include <vector>

#include "engine/Component.h"

namespace hangars {

class ParticleSystem;

// Plays the particle effects of a mini game, whose scene owns it, by their number.
class EffectController : public Component {
public:
    void PlayEffect(int id, float duration);

    std::vector<ParticleSystem*> effects;
};

}  // namespace hangars

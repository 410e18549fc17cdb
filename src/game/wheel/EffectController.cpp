/*
 * Starts a particle effect by its index and stops it after the given seconds; an index out of
 * range is ignored.
 */
#include "game/wheel/EffectController.h"

#include "engine/ParticleSystem.h"

namespace hangars {

void EffectController::PlayEffect(int id, float duration) {
    if (id < 0 || id >= std::ssize(effects)) return;
    ParticleSystem* effect = effects[id];
    effect->Play();
    Invoke("StopEffect", duration, [effect] { effect->Stop(); });
}

}  // namespace hangars

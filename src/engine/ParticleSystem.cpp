/*
 * Emits particles at a steady rate after an optional burst, moves them in Update and draws them in
 * Draw. Their positions are kept in the space of the object's parent, so those already emitted do
 * not follow the object when it moves.
 */
#include "engine/ParticleSystem.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

namespace hangars {
namespace {

// The last part of a particle's life, in which it fades.
constexpr float kFadingPart = 0.3F;

float Pick(ParticleSystem::Range range) { return Random::Get().Range(range.low, range.high); }

}  // namespace

void ParticleSystem::Play() {
    isEmitting_ = true;
    elapsed_ = 0;
    // The burst is entered as a debt, which the next Update pays out together with the steady
    // rate.
    owed_ = static_cast<float>(settings.burst);
}

void ParticleSystem::OnEnable() {
    if (settings.playsOnEnable) Play();
}

void ParticleSystem::OnDisable() {
    Stop();
    particles_.clear();
}

void ParticleSystem::Update() {
    if (!IsPlaying()) return;
    const float seconds = settings.ignoresTimeScale ? Clock::Get().realDeltaTime : Clock::Get().deltaTime;
    for (Particle& particle : particles_) {
        particle.age += seconds;
        particle.velocity += settings.gravity * seconds;
        particle.position += particle.velocity * seconds;
    }
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });

    if (!isEmitting_) return;
    // The fraction is carried to the next frame: 50 per second over 0.03 seconds owes 1.5, so one
    // particle is emitted and 0.5 remains. New ones come after the movement above and start at age
    // 0.
    for (owed_ += settings.perSecond * seconds; owed_ >= 1; --owed_) Emit();
    elapsed_ += seconds;
    // A negative duration sets no end.
    if (settings.duration >= 0 && elapsed_ >= settings.duration) Stop();
}

void ParticleSystem::Emit() {
    // The area is centred on the object: a width of 10 reaches from -5 to 5.
    const Vec2 reach = settings.area / 2.F;
    const Vec2 offset{Pick({-reach.x, reach.x}), Pick({-reach.y, reach.y})};
    const float speed = Pick(settings.speed);
    // The colour list must not be empty, since the index is a remainder by its size.
    particles_.push_back({
        .position = Vec2(gameObject->localPosition) + offset,
        .velocity = Rotated({speed, 0}, Pick(settings.direction)),
        .colour = settings.colours[Random::Get().Bits() % settings.colours.size()],
        .size = Pick(settings.size),
        .spin = Pick(settings.spin),
        .lifetime = Pick(settings.lifetime),
        .age = 0,
    });
}

void ParticleSystem::Draw(const DrawContext& context) {
    // Takes the object's own placement back out of the canvas mapping, which leaves the parent's
    // space, where the particles are.
    const Affine parentToCanvas = context.toCanvas * gameObject->LocalToParent().Inverse();
    DrawContext place = context;
    for (const Particle& particle : particles_) {
        const Vec2 x = Rotated({1, 0}, particle.spin * particle.age);
        place.toCanvas = parentToCanvas * Affine{x, {-x.y, x.x}, particle.position};
        // Full opacity until the last 0.3 of the life. At age 1.7 of 2, 0.15 is left, so the
        // factor is 0.5.
        place.alpha = context.alpha * std::min(1.F, (1 - particle.age / particle.lifetime) / kFadingPart);
        place.DrawCentred(settings.sprite, Vec2(particle.size), particle.colour);
    }
}

void ParticleSystem::Prepare() { Preload(settings.sprite, Vec2(settings.size.high)); }

}  // namespace hangars

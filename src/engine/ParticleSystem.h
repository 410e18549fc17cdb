#pragma once

#include <string>
#include <vector>

#include "engine/Renderer.h"

namespace hangars {

// Throws out small pictures that fly, turn and fade: falling coins, sparks, confetti, a trail. Lengths are in
// the units of the object's parent, and particles stay behind when the object moves.
class ParticleSystem : public Renderer {
public:
    struct Range {
        float low = 0;
        float high = 0;
    };
    struct Settings {
        std::string sprite;
        std::vector<Colour> colours{Colour{}};  // Each particle takes one.
        int burst = 0;                          // Particles at the start.
        float perSecond = 0;
        float duration = 1;  // Seconds of emission; negative for no end.
        Vec2 area{0, 0};     // Particles start anywhere in this box about the object.
        Range lifetime{1, 1};
        Range size{32, 32};
        Range direction{0, 360};  // Degrees counter-clockwise from +x.
        Range speed;
        Range spin;  // Degrees a second.
        Vec2 gravity{0, 0};
        bool playsOnEnable = false;
        bool ignoresTimeScale = false;
    };

    Settings settings;

    ParticleSystem() = default;
    explicit ParticleSystem(Settings initial) : settings(std::move(initial)) {}

    void Play();
    // Ends the emission; the particles under way live out their time.
    void Stop() { isEmitting_ = false; }
    bool IsPlaying() const { return isEmitting_ || !particles_.empty(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw(const DrawContext& context) override;
    void Prepare() override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        Colour colour;
        float size;
        float spin;
        float lifetime;
        float age;
    };

    void Emit();

    std::vector<Particle> particles_;
    bool isEmitting_ = false;
    float elapsed_ = 0;
    float owed_ = 0;
};

}  // namespace hangars

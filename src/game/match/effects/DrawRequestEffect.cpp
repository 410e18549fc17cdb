/*
 * Steps through numbered pictures at an uneven pace and then destroys its own object, so each
 * instance plays once.
 */
#include "game/match/effects/DrawRequestEffect.h"

#include <fmt/core.h>

#include "engine/GameObject.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

// The frames up to and including `last` each stand for so long.
struct Stretch {
    int last;
    float seconds;
};

constexpr Stretch kStretches[] = {{1, 0.5F}, {2, 0.3F}, {8, 0.05F}, {14, 0.1F}, {24, 0.2F}};

}  // namespace

std::string DrawRequestEffect::FrameName(int frame) { return fmt::format("kowtow00{:02}", frame); }

void DrawRequestEffect::Play() {
    sprite->sprite = FrameName(1);
    gameObject->SetActive(true);
    StartRoutine(PlayFrames());
}

Routine DrawRequestEffect::PlayFrames() {
    int frame = 1;
    for (const Stretch stretch : kStretches) {
        // The frame number runs on across the stretches: frame 1 stands for 0.5 seconds, 2 for
        // 0.3, and 3 to 8 for 0.05 each. All waits together take 3.7 seconds.
        while (frame <= stretch.last) {
            co_await Seconds(stretch.seconds);
            sprite->sprite = FrameName(++frame);
        }
    }
    Hide();
}

void DrawRequestEffect::Hide() { gameObject->Destroy(); }

}  // namespace hangars

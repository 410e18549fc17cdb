#include "scenes/match/ThrowFrames.h"

#include <map>

#include <fmt/core.h>

#include "engine/Ease.h"
#include "engine/draw/Pictures.h"
#include "game/match/effects/ThrowEffects.h"

namespace hangars::scenes {
namespace {

constexpr std::array kArtNames{"egg", "bomb", "shit", "tomato"};
constexpr Vec2 kFlightFrameSize{200, 200};
constexpr float kHeldSide = 76;
constexpr int kSplashFrames = 5;

std::string ThrownPicture(ThrowItemType item) {
    return fmt::format("throw_{}", kArtNames[static_cast<int>(item)]);
}

// One picture in a frame. Lengths are in the frame's units from its middle, y down.
struct ItemPose {
    std::string picture;
    float side = 0;
    Vec2 at{0, 0};
    float degrees = 0;
    float opacity = 1;
};

Pose InFrame(Vec2 frameSize, const ItemPose& pose) {
    return {.picture = pose.picture,
            .frameSize = frameSize,
            .centre = frameSize / 2.F + pose.at,
            .degrees = pose.degrees,
            .width = pose.side,
            .opacity = pose.opacity};
}

float Progress(int frame, int first, int last) {
    return std::clamp(static_cast<float>(frame - first) / static_cast<float>(last - first), 0.F, 1.F);
}

// The item pops up and is wound back; with the sound it spins up out of the screen.
ItemPose FlightPose(ThrowItemType item, int frame) {
    const ThrowScript::Frames& flight = ScriptOf(item).flight;
    const float windUp = Progress(frame, flight.first - 1, flight.withSound);
    const float toss = Progress(frame, flight.withSound, flight.last);
    return {.picture = ThrownPicture(item),
            .side = kHeldSide * (Eased(Ease::OutBack, windUp) + toss),
            .at = {0, 10 * windUp - 30 * toss},
            .degrees = -35 * windUp + 300 * toss,
            .opacity = 1 - toss * toss};
}

// The item drops onto its target; with the sound it splashes, runs down a little, and fades after its pause.
ItemPose HitPose(ThrowItemType item, int frame) {
    const ThrowScript& script = ScriptOf(item);
    const ThrowScript::Frames& hit = script.hit;
    if (frame < hit.withSound) {
        const float fall = Progress(frame, hit.first - 1, hit.withSound);
        return {.picture = ThrownPicture(item),
                .side = Lerp(script.hitSize.y * 0.9F, kHeldSide * 0.8F, fall),
                .degrees = 120 * (fall - 1),
                .opacity = std::min(1.F, 2 * fall)};
    }
    int fadeFrom = (hit.first + hit.last) / 2;
    for (const ThrowScript::Hold& hold : script.holds) {
        if (hold.seconds > 1) fadeFrom = hold.last;
    }
    const float splash = Progress(frame, hit.withSound - 1, hit.withSound + kSplashFrames);
    return {.picture = fmt::format("splat_{}", kArtNames[static_cast<int>(item)]),
            .side = std::min(script.hitSize.x, script.hitSize.y) *
                    Lerp(0.4F, 0.94F, Eased(Ease::OutBack, splash)),
            .at = {0, Lerp(-4.F, 4.F, Progress(frame, hit.withSound, hit.last))},
            .opacity = 1 - Progress(frame, fadeFrom, hit.last)};
}

// Every frame of every item, by its name.
template <class Visit>
void ForEachFrame(const Visit& visit) {
    for (int index = 0; index < rules::kThrowItemTypeCount; ++index) {
        const auto item = static_cast<ThrowItemType>(index);
        const ThrowScript& script = ScriptOf(item);
        for (int frame = script.flight.first; frame <= script.flight.last; ++frame) {
            visit(script.flight.Name(frame), InFrame(kFlightFrameSize, FlightPose(item, frame)));
        }
        for (int frame = script.hit.first; frame <= script.hit.last; ++frame) {
            visit(script.hit.Name(frame), InFrame(script.hitSize, HitPose(item, frame)));
        }
    }
}

// A few sizes of each, so that a small pose is not drawn from a raster many times its size.
constexpr int kPreloadedSizes = 3;

}  // namespace

void AddThrowFrames() {
    Pictures& pictures = Pictures::Get();
    ForEachFrame([&pictures](const std::string& name, const Pose& pose) { pictures.AddPose(name, pose); });
}

// A frame is drawn at its own size, one design unit to each of its units.
void PreloadThrowFrames() {
    Pictures& pictures = Pictures::Get();
    std::map<std::string, float> widest;
    ForEachFrame([&widest](const std::string& /*name*/, const Pose& pose) {
        float& width = widest[pose.picture];
        width = std::max(width, pose.width);
    });
    for (const auto& [name, width] : widest) {
        const Picture* picture = pictures.Find(name);
        if (!picture) continue;
        for (int size = 0; size < kPreloadedSizes; ++size) {
            pictures.Preload(name, width / picture->size.x / static_cast<float>(1 << size));
        }
    }
}

}  // namespace hangars::scenes

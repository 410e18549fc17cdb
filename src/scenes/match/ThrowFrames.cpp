#include "scenes/match/ThrowFrames.h"

#include <fmt/core.h>

#include "engine/Ease.h"
#include "engine/draw/Pictures.h"
#include "game/match/ThrowEffects.h"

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
struct Pose {
    std::string picture;
    float side = 0;
    Vec2 at{0, 0};
    float degrees = 0;
    float opacity = 1;
};

std::string Paint(Vec2 frameSize, const Pose& pose) {
    const Picture& picture = *Pictures::Get().Find(pose.picture);
    // The picture's own root becomes a group, so that what it sets for its shapes still holds.
    const std::size_t start = picture.svg.find("<svg") + std::string_view("<svg").size();
    const std::string group = picture.svg.substr(start, picture.svg.rfind("</svg>") - start);
    const Vec2 centre = frameSize / 2.F + pose.at;
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}">)svg"
        R"svg(<g opacity="{:.2f}" transform="translate({:.1f} {:.1f}) rotate({:.1f}) scale({:.3f}))svg"
        R"svg( translate({} {})"><g{}</g></g></svg>)svg",
        frameSize.x, frameSize.y, pose.opacity, centre.x, centre.y, pose.degrees, pose.side / picture.size.x,
        -picture.size.x / 2, -picture.size.y / 2, group);
}

float Progress(int frame, int first, int last) {
    return std::clamp(static_cast<float>(frame - first) / static_cast<float>(last - first), 0.F, 1.F);
}

// The item pops up and is wound back; with the sound it spins up out of the screen.
Pose FlightPose(ThrowItemType item, int frame) {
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
Pose HitPose(ThrowItemType item, int frame) {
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

}  // namespace

void AddThrowFrames() {
    Pictures& pictures = Pictures::Get();
    for (int index = 0; index < rules::kThrowItemTypeCount; ++index) {
        const auto item = static_cast<ThrowItemType>(index);
        const ThrowScript& script = ScriptOf(item);
        for (int frame = script.flight.first; frame <= script.flight.last; ++frame) {
            pictures.AddPainter(script.flight.Name(frame),
                                [item, frame] { return Paint(kFlightFrameSize, FlightPose(item, frame)); });
        }
        for (int frame = script.hit.first; frame <= script.hit.last; ++frame) {
            pictures.AddPainter(script.hit.Name(frame), [item, frame] {
                return Paint(ScriptOf(item).hitSize, HitPose(item, frame));
            });
        }
    }
}

}  // namespace hangars::scenes

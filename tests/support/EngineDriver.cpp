/*
 * Drives one engine from a test: it starts and stops it, steps frames, finds objects by path, and
 * plays by taps, drags and keys. Input is posted to the engine and followed by a frame, and the
 * waiting methods count the seconds of those frames, not real time. The engine's log comes back
 * through Record(), and an unexpected error in it is thrown as a DriverError once the frame is
 * over. Since several engines can exist, methods call Use() before they touch the engine's global
 * objects.
 */
#include "support/EngineDriver.h"

#include <optional>

#include <fmt/format.h>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Pointer.h"
#include "engine/Screen.h"
#include "engine/draw/Display.h"
#include "engine/draw/Image.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr double kPatienceSeconds = 5;
// A request goes out in one frame and its answer is read in the next; these leave room for one more.
constexpr int kQuietFrames = 3;
constexpr std::size_t kLinesKept = 4000;
constexpr std::size_t kLinesReported = 12;

// Gathers active objects that match a path such as "Page/Button". Each part may lie at any depth
// below the one before it, because the search for the whole path, and for its rest after a match,
// goes down through all children. An inactive object hides everything under it.
void Collect(const std::vector<std::unique_ptr<GameObject>>& objects, std::string_view path,
             std::vector<GameObject*>& found) {
    const std::size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (!object->ActiveInHierarchy()) continue;
        if (object->name == path.substr(0, slash)) {
            if (slash == std::string_view::npos) {
                found.push_back(object.get());
            } else {
                Collect(object->Children(), path.substr(slash + 1), found);
            }
        }
        Collect(object->Children(), path, found);
    }
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

EngineDriver::EngineDriver() : EngineDriver(Setup{}) {}
EngineDriver::EngineDriver(const Setup& setup) { StartEngine(setup); }
EngineDriver::~EngineDriver() = default;

void EngineDriver::StartEngine(const Setup& setup) {
    // The old engine has to be gone before the new one is made; assigning over it would build the
    // new one first.
    StopEngine();
    engine_ = std::make_unique<Engine>(Engine::Options{
        .screenWidth = setup.width,
        .screenHeight = setup.height,
        .seed = setup.seed,
        .utcSeconds = setup.utcSeconds,
        .utcOffsetSeconds = setup.utcOffsetSeconds,
        .assetFolder = HANGARS_ASSETS,
        .log = [this](LogLevel level, std::string_view line) { Record(level, line); },
        .leastLogged = setup.leastLogged,
    });
}

void EngineDriver::StopEngine() {
    engine_.reset();
    // The display was made for this engine's screen size, so the next engine gets its own.
    display_.reset();
}

void EngineDriver::Record(LogLevel level, std::string_view line) {
    // At 8000 lines the oldest 4000 go at once, so the log is not shifted for each new line.
    if (log.size() >= 2 * kLinesKept) log.erase(log.begin(), log.begin() + kLinesKept);
    log.emplace_back(line);
    const auto isExpected = [line](const std::string& text) { return Contains(line, text); };
    // Only noted here, because the engine calls this in the middle of its work. ThrowLoggedError()
    // raises it afterwards. An expected error is recognised by any part of its line, and of
    // several unexpected ones the last is kept.
    if (level == LogLevel::Error &&
        std::none_of(expectedErrors_.begin(), expectedErrors_.end(), isExpected)) {
        error_ = line;
    }
}

void EngineDriver::ThrowLoggedError() {
    // The exchange empties the error before the throw, so a test that catches it does not meet it
    // again at the next frame.
    if (!error_.empty()) Fail("the game logged an error: " + std::exchange(error_, {}));
}

void EngineDriver::Fail(const std::string& what) {
    std::string report = what + "\nThe log ends with:";
    // The smaller of the two sizes keeps a short log from going below zero: with 5 lines it starts
    // at 0, with 100 at 88.
    for (std::size_t i = log.size() - std::min(log.size(), kLinesReported); i < log.size(); ++i) {
        report += "\n  " + log[i];
    }
    throw DriverError(report);
}

// Makes this engine the one that calls such as Scene::Get() speak of, and fails if none is
// running.
Engine& EngineDriver::Use() {
    if (!engine_) Fail("the game is not running");
    engine_->MakeCurrent();
    return *engine_;
}

void EngineDriver::Load(Scene::Builder build) {
    Use();
    Scene::Get().Register("Test", std::move(build));
    Scene::Get().Load("Test");
    WaitForScene("Test");
}

void EngineDriver::StepAlone(double seconds) {
    Use().Step(seconds);
    ThrowLoggedError();
}

// The waiting and input methods advance through this virtual step, so a subclass that overrides it
// can move more than its own engine. StepAlone() moves only this one.
void EngineDriver::Step() { StepAlone(frameSeconds); }

void EngineDriver::Wait(double seconds) {
    // Starting half a frame in rounds to the nearest number of frames and keeps rounding errors
    // from adding one: 0.1 s at 0.02 s a frame counts 0.01, 0.03, 0.05, 0.07 and 0.09, five
    // frames.
    for (double waited = frameSeconds / 2; waited < seconds; waited += frameSeconds) Step();
}

void EngineDriver::WaitUntil(const std::function<bool()>& isDone, double mostSeconds) {
    Use();
    // The condition is tested before the first frame, so one that already holds costs no time.
    for (double waited = 0; !isDone(); waited += frameSeconds) {
        if (waited > mostSeconds)
            Fail(fmt::format("still waiting after {} s, in front of:\n{}", mostSeconds, AllText()));
        Step();
    }
}

void EngineDriver::Settle(double mostSeconds) {
    int quietFrames = 0;
    for (double waited = 0; quietFrames < kQuietFrames; waited += frameSeconds) {
        const std::vector<std::string> pending = Pending();
        // Anything pending starts the count again, so only an unbroken run of quiet looks, with a
        // frame between each two, counts as settled.
        quietFrames = pending.empty() ? quietFrames + 1 : 0;
        if (quietFrames == kQuietFrames) break;
        if (waited > mostSeconds)
            Fail(fmt::format("not settled after {} s, still pending:\n  {}", mostSeconds,
                             fmt::join(pending, "\n  ")));
        Step();
    }
    Use();
}

std::vector<std::string> EngineDriver::Pending() {
    std::vector<std::string> pending = Use().Pending();
    // What a test has listed as standing may go on for good and must not keep Settle() waiting. A
    // part of the line is enough to match.
    std::erase_if(pending, [this](const std::string& line) {
        return std::any_of(standing.begin(), standing.end(),
                           [&line](const std::string& text) { return Contains(line, text); });
    });
    return pending;
}

void EngineDriver::WaitFor(std::string_view path, double mostSeconds) {
    for (double waited = 0; !IsShown(path) && waited <= mostSeconds; waited += frameSeconds) Step();
    // Running out of time is not reported by the loop; this fails with the text on the screen if
    // the object is still missing.
    Find(path);
}

void EngineDriver::WaitForScene(std::string_view name, double mostSeconds) {
    WaitUntil([name] { return Scene::Get().Name() == name && !Scene::Get().IsChanging(); }, mostSeconds);
}

GameObject* EngineDriver::TryFind(std::string_view path) {
    Use();
    std::vector<GameObject*> found;
    Collect(Scene::Get().Roots(), path, found);
    // Of several matches, the first that can be tapped wins, such as the button of the page on
    // top. If none can, the first found is returned.
    if (found.size() > 1) {
        for (GameObject* object : found) {
            if (CanTap(*object)) return object;
        }
    }
    return found.empty() ? nullptr : found.front();
}

GameObject& EngineDriver::Find(std::string_view path) {
    GameObject* object = TryFind(path);
    if (!object) Fail(fmt::format("{} is not shown, in front of:\n{}", path, AllText()));
    return *object;
}

std::string EngineDriver::TextOf(std::string_view path) {
    const auto* label = Find(path).GetInChildren<ui::Label>();
    if (!label) Fail(fmt::format("{} has no label", path));
    return label->Text();
}

std::string EngineDriver::AllText() {
    Use();
    std::string text;
    for (const ui::Label* label : Scene::Get().FindAll<ui::Label>()) {
        if (label->IsActiveAndEnabled()) text += label->Text() + "\n";
    }
    return text;
}

Vec2 EngineDriver::PlaceOf(const GameObject& object) {
    Use();
    const Camera* camera = Camera::Showing(object);
    if (!camera) Fail(fmt::format("no camera shows {}", object.name));
    const auto* collider = object.Get<Collider2D>();
    // The middle of the collider's box where there is one, otherwise the object's own origin. The
    // depth is added back because the camera needs all three coordinates.
    const Vec2 middle = object.LocalToWorld().Point(collider ? collider->Box().Centre() : Vec2(0, 0));
    return camera->WorldToScreen({middle, object.Position().z});
}

bool EngineDriver::CanTap(const GameObject& object) {
    Use();
    const Camera* camera = Camera::Showing(object);
    if (!camera || !object.ActiveInHierarchy()) return false;
    const Vec2 place = PlaceOf(object);
    const GameObject* hit = Pointer::ObjectAt(place);
    // What lies under a camera that does not take the pointer is found by the game's own point test.
    if (!camera->takesPointer) return !hit && camera->ScreenRect().Contains(place);
    // The hit may be a child, such as a label on a button, and still counts as the object.
    return hit && hit->IsWithin(object);
}

bool EngineDriver::CanTap(std::string_view path) {
    const GameObject* object = TryFind(path);
    return object && CanTap(*object);
}

bool EngineDriver::HasLogged(std::string_view text) const {
    return std::any_of(log.begin(), log.end(),
                       [text](const std::string& line) { return Contains(line, text); });
}

Display& EngineDriver::OwnDisplay() {
    Use();
    if (!display_) {
        const Screen& screen = Screen::Get();
        display_ = std::make_unique<Display>(DisplayOptions{.width = screen.width,
                                                            .height = screen.height,
                                                            .isOffscreen = true,
                                                            .waitsForVerticalSync = false});
    }
    return *display_;
}

Image EngineDriver::Screenshot() {
    Use().Draw(OwnDisplay());
    // A frame can start art that is made off it.
    if (display_->WaitForArt()) Use().Draw(*display_);
    // Drawing can log errors as well, and it does not pass through StepAlone().
    ThrowLoggedError();
    return display_->ReadPixels();
}

void EngineDriver::TapWhenReady(const std::function<const GameObject*()>& find, std::string_view name) {
    std::optional<Vec2> lastPlace;
    for (double waited = 0; waited <= kPatienceSeconds; waited += frameSeconds) {
        const GameObject* object = find();
        const auto place = object && CanTap(*object) ? std::optional(PlaceOf(*object)) : std::nullopt;
        // Taps only when two looks in a row, a frame apart, find the object tappable and less than
        // one pixel from where it was, so that a page still sliding in is not tapped. At 300, 310
        // and 310.4 the tap comes at the third look. A look that fails clears the last place and
        // the comparison starts over.
        if (place && lastPlace && Length(*place - *lastPlace) < 1) return TapAt(*place);
        lastPlace = place;
        Step();
    }
    // Looked up again, since the last frame may have changed what is shown.
    const GameObject* object = find();
    const GameObject* cover = object ? Pointer::ObjectAt(PlaceOf(*object)) : nullptr;
    Fail(fmt::format("cannot tap {}: {}, in front of:\n{}", name,
                     !object ? "it is not shown"
                     : cover ? "the tap would reach " + cover->name
                             : "it is out of reach",
                     AllText()));
}

void EngineDriver::Tap(std::string_view path) {
    TapWhenReady([this, path] { return TryFind(path); }, path);
}

void EngineDriver::Tap(const GameObject& object) {
    TapWhenReady([target = Ref<const GameObject>(&object)] { return target.Get(); },
                 std::string(object.name));
}

// The press and the release each take a frame, so the game sees the pointer held in between.
void EngineDriver::TapAt(Vec2 screenPoint) {
    Send({.type = InputEvent::Type::PointerDown, .position = screenPoint});
    Send({.type = InputEvent::Type::PointerUp, .position = screenPoint});
}

void EngineDriver::Drag(Vec2 from, Vec2 to, double seconds) {
    Send({.type = InputEvent::Type::PointerDown, .position = from});
    // At least one move is sent, however short the drag. With 0.05 s at 0.02 s a frame there are
    // two, to the half-way point and to the end.
    const int frames = std::max(1, static_cast<int>(seconds / frameSeconds));
    for (int frame = 1; frame <= frames; ++frame) {
        const float done = static_cast<float>(frame) / static_cast<float>(frames);
        Send({.type = InputEvent::Type::PointerMove, .position = Lerp(from, to, done)});
    }
    Send({.type = InputEvent::Type::PointerUp, .position = to});
}

void EngineDriver::Scroll(Vec2 screenPoint, float notches) {
    Send({.type = InputEvent::Type::Wheel, .position = screenPoint, .notches = notches});
}

void EngineDriver::Press(Key key) {
    Send({.type = InputEvent::Type::KeyDown, .key = key});
    Send({.type = InputEvent::Type::KeyUp, .key = key});
}

void EngineDriver::PressWithinOneFrame(Key key) {
    // Posted without a step, so the key goes down and up within the frame that Send() then runs.
    Use().Post({.type = InputEvent::Type::KeyDown, .key = key});
    Send({.type = InputEvent::Type::KeyUp, .key = key});
}

void EngineDriver::Type(std::string text) { Send({.type = InputEvent::Type::Text, .text = std::move(text)}); }

void EngineDriver::Send(InputEvent event) {
    Use().Post(std::move(event));
    Step();
}

}  // namespace hangars

/*
 * Runs the game frame by frame and resolves the global lookups through the engine current on this
 * thread. Step moves the clock, then takes input, fixed steps, starts, updates, scheduled work and
 * tweens in that order, and leaves destructions and a requested load to the end, when no
 * component's step is under way. Draw is separate and moves no time. Entry points that reach code
 * using Get() make their engine current first.
 */
#include "engine/Engine.h"

#include "engine/Camera.h"
#include "engine/EngineParts.h"
#include "engine/Renderer.h"
#include "engine/Service.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Pictures.h"
#include "engine/sound/SilentSound.h"

namespace hangars {
namespace {

// One for each thread, so engines on different threads don't disturb each other.
thread_local Engine* current = nullptr;

// Keeps rounding from putting a fixed step off until the next frame.
constexpr double kFixedStepTolerance = 1e-6;

}  // namespace

Clock& Clock::Get() { return CurrentParts().clock; }
Screen& Screen::Get() { return CurrentParts().screen; }

void* detail::FindService(const void* key) {
    const auto& services = CurrentParts().servicesByKey;
    const auto found = services.find(key);
    return found == services.end() ? nullptr : found->second;
}

// The map finds a service quickly; the list owns it and remembers the order of adding, which the
// destructor needs. The raw pointer is taken before the move empties the shared one.
void detail::AddService(const void* key, std::shared_ptr<void> service) {
    CurrentParts().servicesByKey[key] = service.get();
    CurrentParts().services.emplace_back(key, std::move(service));
}

Engine& Engine::Current() {
    assert(current != nullptr);
    return *current;
}

bool Engine::HasCurrent() { return current != nullptr; }

Engine::Engine(Options options) : parts_(std::make_unique<Parts>(std::move(options))) {
    MakeCurrent();
    const Options& given = parts_->options;
    parts_->screen = {.width = given.screenWidth, .height = given.screenHeight};
    parts_->clock.utcSeconds = given.utcSeconds;
    parts_->clock.utcOffsetSeconds = given.utcOffsetSeconds;
}

Engine::~Engine() {
    Engine* const previous = current;
    // What is destroyed below may still call Get(), which has to find this engine.
    MakeCurrent();
    parts_->scene.DestroyEverything();
    while (!parts_->services.empty()) {
        // Services go last to first, as a later one may rely on an earlier one. The entry leaves
        // both lookups before the service itself is destroyed at the end of the loop's body.
        const auto last = std::move(parts_->services.back());
        parts_->services.pop_back();
        parts_->servicesByKey.erase(last.first);
    }
    current = previous == this ? nullptr : previous;
}

void Engine::MakeCurrent() { current = this; }

void Engine::Post(InputEvent event) { parts_->posted.push_back(std::move(event)); }

void Engine::Step(double seconds) {
    if (parts_->hasQuit) return;
    MakeCurrent();
    Scene& scene = parts_->scene;

    Clock& clock = parts_->clock;
    // After a gap of 5 s the game moves on by a third of a second, while utcSeconds takes the full
    // 5.
    const double frameTime = std::min<double>(seconds, Clock::kLongestFrame);
    ++clock.frame;
    clock.utcSeconds += seconds;
    clock.realTime += frameTime;
    clock.time += frameTime * clock.timeScale;
    clock.realDeltaTime = static_cast<float>(frameTime);
    clock.deltaTime = clock.realDeltaTime * clock.timeScale;

    ReadInput();
    frameStarted.Raise();
    RunFixedSteps();
    scene.RunStarts();
    scene.RunUpdates();
    parts_->scheduler.RunDue();
    parts_->tweens.Advance(/*isFixedStep=*/false);
    // Checked after the updates, so a Quit from input or from a step in this frame still ends it
    // now. The broadcast comes before the destructions, so components about to go can still be
    // told.
    if (parts_->isQuitting) {
        scene.Broadcast([](Component& component) { component.OnApplicationQuit(); });
        parts_->hasQuit = true;
    }
    scene.RunDestructions();
    frameEnded.Raise();
    if (!parts_->hasQuit) scene.RunRequestedLoad();
}

std::vector<std::string> Engine::Pending() const {
    std::vector<std::string> pending = parts_->scheduler.Pending();
    for (std::string& tween : parts_->tweens.Pending()) pending.push_back(std::move(tween));
    if (parts_->scene.IsChanging()) pending.emplace_back("the scene's load");
    return pending;
}

void Engine::ReadInput() {
    Input& input = parts_->input;
    input.BeginFrame();
    // The queue is emptied first, so an event posted by a handler waits for the next frame and
    // doesn't disturb this loop.
    for (const InputEvent& event : std::exchange(parts_->posted, {})) {
        using enum InputEvent::Type;
        if (event.type == Quit) {
            this->Quit();
        } else if (event.type == Background || event.type == Foreground) {
            parts_->scene.Broadcast(
                [&](Component& each) { each.OnApplicationPause(event.type == Background); });
        } else if (input.Apply(event) && !parts_->scene.isFresh_) {
            parts_->pointer.Handle(event);
        }
    }
}

// Catches up with scaled time in whole steps and leaves the rest for later: from 0, a frame of
// 0.05 s runs two steps and leaves 0.01. At time scale 0 none run, and a long frame is bounded by
// kLongestFrame.
void Engine::RunFixedSteps() {
    while (parts_->fixedTime + Clock::kFixedStep <= parts_->clock.time + kFixedStepTolerance) {
        parts_->fixedTime += Clock::kFixedStep;
        parts_->scene.RunFixedUpdates();
        parts_->tweens.Advance(/*isFixedStep=*/true);
    }
}

bool Engine::HasPicture() const { return !parts_->scene.isFresh_; }

void Engine::Draw(Display& display) {
    MakeCurrent();
    // Cleared as it is read, so preparing happens for one picture only.
    const bool isFirstPicture = std::exchange(parts_->needsPreparing, false);
    if (isFirstPicture) {
        for (Renderer* renderer : parts_->scene.FindAll<Renderer>()) renderer->Prepare();
    }
    Canvas& canvas = display.BeginFrame(Pictures::Get(), Fonts::Get());
    const auto drawCameras = [&canvas] {
        for (const Camera* camera : Camera::All()) camera->Draw(canvas);
    };
    // A scene's first picture is nearly all new art.
    if (isFirstPicture) canvas.Gather(drawCameras);
    // Gathering is an extra pass over the same cameras; this one draws the picture.
    drawCameras();
}

void Engine::Quit() { parts_->isQuitting = true; }
bool Engine::HasQuit() const { return parts_->hasQuit; }

const std::string& Engine::AssetFolder() const { return parts_->options.assetFolder; }

// Made on first use and then kept as a service. The lookup goes through the current engine, so
// this one has to be made current before it.
Sound& Engine::Audio() {
    MakeCurrent();
    if (auto* sound = FindService<Sound>()) return *sound;
    const std::string folder = AssetFolder() + "/sounds";
    const auto make = parts_->options.makeSound;
    return ProvideService<Sound>(make ? make(folder) : std::make_unique<SilentSound>(folder));
}

}  // namespace hangars

#include "engine/MainLoop.h"

#include <chrono>
#include <ctime>
#include <thread>
#include <utility>

#include "engine/EngineParts.h"
#include "engine/draw/Display.h"
#include "engine/sound/Sound.h"

namespace hangars {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

// A display that waits for its own refresh needs a little slack, or a frame that is due on time misses it.
constexpr double kPacingSlack = 0.95;

void FollowTextEntry(Display& display, const std::optional<Rect>& wanted, std::optional<Rect>& current) {
    if (wanted == current) return;
    current = wanted;
    if (wanted) {
        display.StartTextInput(*wanted);
    } else {
        display.StopTextInput();
    }
}

}  // namespace

void ReadSystemCalendar(Engine& engine) {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);

    Clock& clock = engine.OwnParts().clock;
    clock.utcSeconds = Duration(now.time_since_epoch()).count();
    clock.utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
}

void RunMainLoop(Engine& engine, Display& display) {
    Engine::Parts& parts = engine.OwnParts();
    std::optional<Rect> textEntry;
    bool isSoundOpen = false;
    auto lastFrame = SteadyClock::now();

    while (!engine.HasQuit()) {
        const auto frame = SteadyClock::now();
        for (InputEvent& event : display.PollEvents()) engine.Post(std::move(event));
        engine.Step(Duration(frame - std::exchange(lastFrame, frame)).count());
        // The steady clock stands still while the machine sleeps, and the date must not.
        ReadSystemCalendar(engine);
        FollowTextEntry(display, parts.input.textEntryArea, textEntry);

        if (!engine.HasPicture()) continue;
        if (display.IsVisible()) {
            engine.Draw(display);
            display.Present();
        }
        if (!std::exchange(isSoundOpen, true)) engine.Audio().Open();
        std::this_thread::sleep_until(frame + Duration(kPacingSlack / parts.screen.targetFrameRate));
    }
}

}  // namespace hangars

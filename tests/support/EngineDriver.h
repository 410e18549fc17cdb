#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputEvent.h"
#include "engine/Scene.h"

namespace hangars {

class Display;
class Image;

// What a driver throws when it cannot do as it is told, or when the game logs an error. It fails a test.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Runs an engine without a window on a virtual clock, and uses it as a person would: by taps that go through
// the real hit testing, by keys, and by looking. Each call leaves its engine the current one.
//
// An object is named by a path such as "BtnBack" or "GUIShop/BtnBack", with any levels between left out; of
// several that fit, the one in front counts.
class EngineDriver {
public:
    struct Setup {
        int width = 640;
        int height = 960;
        std::uint64_t seed = 1;
        double utcSeconds = 1'767'585'600;  // 04:00 on 5 January 2026.
        int utcOffsetSeconds = 0;
        LogLevel leastLogged = LogLevel::Debug;
    };

    double frameSeconds = 1.0 / 60;
    // What runs for as long as its page or the whole game does, such as a pulse that restarts itself: a
    // settle does not wait for what a line of Engine::Pending that holds one of these texts names.
    std::vector<std::string> standing;
    std::vector<std::string> log;

    // With an empty scene, to which a test adds what it needs.
    EngineDriver();
    explicit EngineDriver(const Setup& setup);
    virtual ~EngineDriver();

    // Makes this the game that Get() and GetInstance() speak of.
    Engine& Use();
    // Loads a scene of the test's own and runs its first frame.
    void Load(Scene::Builder build);

    // Time.
    virtual void Step();
    void Wait(double seconds);
    void WaitUntil(const std::function<bool()>& isDone, double mostSeconds = 30);
    void WaitFor(std::string_view path, double mostSeconds = 30);
    void WaitForScene(std::string_view name, double mostSeconds = 30);
    // Runs until nothing is on its way (see Pending) for a few frames together, so that what a reply or a
    // completion sets off has come too, and fails naming what still is after so long.
    void Settle(double mostSeconds = 30);
    // What a settle waits for: the lines of Engine::Pending that are not standing.
    virtual std::vector<std::string> Pending();

    // Looking. Only objects that are active in the hierarchy are found.
    GameObject* TryFind(std::string_view path);
    GameObject& Find(std::string_view path);
    bool IsShown(std::string_view path) { return TryFind(path) != nullptr; }
    // The text of the first label on or below the object.
    std::string TextOf(std::string_view path);
    // The texts of all labels that are switched on, one to a line.
    std::string AllText();
    // Where on the screen the middle of the object's collider is, or else the object itself.
    Vec2 PlaceOf(const GameObject& object);
    // Whether a tap there would reach the object or something in it.
    bool CanTap(const GameObject& object);
    bool CanTap(std::string_view path);
    bool HasLogged(std::string_view text) const;
    // Errors that contain this text do not fail the test.
    void ExpectError(std::string text) { expectedErrors_.push_back(std::move(text)); }
    Image Screenshot();
    // The offscreen display, opened on first use.
    Display& OwnDisplay();

    // The first component of that class in the scene, active or not.
    template <class T>
    T& The() {
        Use();
        const std::vector<T*> all = Scene::Get().FindAll<T>();
        if (all.empty()) Fail("the scene has no such component");
        return *all.front();
    }

    // Doing. A tap by name waits a few seconds for its object to stand still and uncovered, and then takes
    // two frames; what the tap causes usually needs a Wait.
    void Tap(std::string_view path);
    void Tap(const GameObject& object);
    void TapAt(Vec2 screenPoint);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.2);
    void Scroll(Vec2 screenPoint, float notches);
    void Press(Key key);
    // Down and up again between two frames, as at a low frame rate.
    void PressWithinOneFrame(Key key);
    void Type(std::string text);
    // Hands over one event and runs a frame.
    void Send(InputEvent event);

    // Runs one frame of this engine alone.
    void StepAlone(double seconds);
    // Throws a DriverError that ends with the last lines of the log.
    [[noreturn]] void Fail(const std::string& what);

protected:
    void StartEngine(const Setup& setup);
    void StopEngine();
    bool HasEngine() const { return engine_ != nullptr; }

private:
    void Record(LogLevel level, std::string_view line);
    void ThrowLoggedError();
    void TapWhenReady(const std::function<const GameObject*()>& find, std::string_view name);

    std::vector<std::string> expectedErrors_;
    std::string error_;
    std::unique_ptr<Display> display_;
    std::unique_ptr<Engine> engine_;
};

}  // namespace hangars

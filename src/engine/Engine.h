#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Log.h"

namespace hangars {

class Display;
class Sound;
struct InputEvent;

// One running game: its scene, clock, input and services. It needs no window, and several can live in one
// process. Whoever made it calls Step once a frame and, when there is something to draw on, Draw.
class Engine {
public:
    struct Options {
        int screenWidth = 640;
        int screenHeight = 960;
        std::uint64_t seed = 1;
        double utcSeconds = 0;
        int utcOffsetSeconds = 0;
        std::string assetFolder;
        LogSink log;
        LogLevel leastLogged = LogLevel::Debug;
        std::unique_ptr<Sound> (*makeSound)(const std::string& folder) = nullptr;  // Silent without one.
    };

    // Raised after the input, before any component's step: the moment to hand out replies that have arrived.
    Event<> frameStarted;
    // Raised after the frame's destructions: the moment to commit what the frame saved.
    Event<> frameEnded;

    // The engine of this thread that was last made, stepped or chosen with MakeCurrent. Every Get() and
    // GetInstance() resolves through it.
    static Engine& Current();
    static bool HasCurrent();

    explicit Engine(Options options);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    void MakeCurrent();

    // Keeps the event for the next frame.
    void Post(InputEvent event);
    // Runs one frame that follows the last by so many real seconds.
    void Step(double seconds);
    // False between a scene's load and its first frame, when the last picture should stay up.
    bool HasPicture() const;
    // Draws the frame without presenting it.
    void Draw(Display& display);

    // Ends the game when this frame is over; the components get OnApplicationQuit.
    void Quit();
    bool HasQuit() const;

    // What would still change the game if nobody touched it: a scene on its way, the routines, delayed calls
    // and tweens that are to run, one line each. Tweens that loop forever are decoration and left out.
    std::vector<std::string> Pending() const;

    const std::string& AssetFolder() const;
    Sound& Audio();

    // The engine's own parts, for their Get().
    struct Parts;
    Parts& OwnParts() { return *parts_; }

private:
    void ReadInput();
    void RunFixedSteps();

    std::unique_ptr<Parts> parts_;
};

}  // namespace hangars

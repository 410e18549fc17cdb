#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Image.h"

namespace hangars {

class Canvas;
class Fonts;
class Pictures;
struct InputEvent;

struct DisplayOptions {
    std::string title;
    // 0 picks a portrait size that fits the desktop.
    int width = 0;
    int height = 0;
    // Draws without a window or a desktop, at exactly the size given.
    bool isOffscreen = false;
    bool waitsForVerticalSync = true;
};

// The window, or an offscreen stand-in for it, with the canvas inside it and the events that come from it.
// The canvas keeps the shape that the window opened with; the rest of a resized window is filled with bars.
// Whoever runs an engine owns it, and the engine also runs without one.
class Display {
public:
    // Throws std::runtime_error, with one clear line, when there is nothing to draw on.
    explicit Display(const DisplayOptions& options);
    ~Display();

    // The canvas's size in pixels when the window opened: the size of the engine's Screen.
    Vec2 Size() const;
    // False while minimised or hidden: the game goes on, but there is no point in drawing it.
    bool IsVisible() const;

    // What has happened since the last call. Pointer positions are on the Screen.
    std::vector<InputEvent> PollEvents();

    // Clears the canvas and rasterises what has been preloaded. Pass the same two on every call.
    Canvas& BeginFrame(Pictures& pictures, Fonts& fonts);
    // So that a screenshot comes out the same every time: returns once the art that is being rasterised off
    // the frame is done, true if the next frame shows some.
    bool WaitForArt();
    // The frame drawn so far, without the bars. Call it before Present.
    Image ReadPixels();
    void Present();

    // Turns typing on; an input method shows its candidates next to the field, given on the Screen.
    void StartTextInput(const Rect& field);
    void StopTextInput();

    void SetIcon(const Image& icon);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace hangars

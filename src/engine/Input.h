#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/InputEvent.h"

namespace hangars {

struct Touch {
    int finger = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};  // Since the last frame.
    bool hasEnded = false;     // A lifted finger stays in the list for that frame.
};

// What the player is doing in this frame, for components that ask in Update. The engine owns it.
class Input {
public:
    // A button or key. Pressed and released hold for one frame, and can both hold in the same one.
    struct Button {
        bool pressed = false;
        bool held = false;
        bool released = false;
    };

    // While set, Get() reports a player who does nothing: a box above the scene has the input to itself and
    // reads it through Uncaptured().
    bool isCaptured = false;

    // Set by the text field that has the focus to its place on the Screen, for the input method's window.
    std::optional<Rect> textEntryArea;

    Vec2 pointerPosition{0, 0};  // The mouse or the first finger, on the Screen.
    Button primary;              // The left mouse button or the first finger.
    Button secondary;            // The second finger.
    // Fingers only, and the two that a turn of the mouse wheel stands for.
    std::vector<Touch> touches;
    Vec3 acceleration{0, 0, 0};  // In g.
    // This frame's KeyDown, Text and Composition events in their order, for text fields.
    std::vector<InputEvent> typing;

    static const Input& Get();
    static Input& Uncaptured();

    bool KeyPressed(Key key) const { return keys_[static_cast<std::size_t>(key)].pressed; }
    bool KeyHeld(Key key) const { return keys_[static_cast<std::size_t>(key)].held; }
    bool KeyReleased(Key key) const { return keys_[static_cast<std::size_t>(key)].released; }
    // The axis of that name, "Vertical" or "Horizontal", from the arrow keys: -1, 0 or 1.
    float Axis(std::string_view name) const;

private:
    friend class Engine;

    void BeginFrame();
    // Answers whether the event is the mouse's or the first finger's.
    bool Apply(const InputEvent& event);
    bool ApplyPointer(const InputEvent& event);
    void PinchForWheel(const InputEvent& event);

    std::array<Button, static_cast<std::size_t>(Key::Count)> keys_{};
    std::optional<int> primaryFinger_;
};

}  // namespace hangars

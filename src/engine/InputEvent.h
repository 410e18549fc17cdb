#pragma once

#include <string>

#include "engine/Math.h"

namespace hangars {

// Escape is also a phone's back key. Paste stands for the system's paste shortcut.
enum class Key { Escape, Backspace, Delete, Enter, Left, Right, Up, Down, Home, End, Paste, Count };

// One thing that the player or the system did, as the window or a test hands it to the engine.
struct InputEvent {
    enum class Type {
        PointerDown,   // position, finger
        PointerMove,   // position, finger
        PointerUp,     // position, finger
        Wheel,         // position, notches
        KeyDown,       // key; repeats while the key is held; text holds the clipboard for Key::Paste
        KeyUp,         // key
        Text,          // text that was typed or committed by an input method
        Composition,   // text that an input method is still composing
        Acceleration,  // acceleration
        Background,    // frames are about to stop (not a mere loss of focus)
        Foreground,
        Quit,
    };
    static constexpr int kMouse = -1;

    Type type = Type::PointerMove;
    Vec2 position{0, 0};  // On the Screen: its pixels, y up.
    int finger = kMouse;
    float notches = 0;
    Key key = Key::Escape;
    std::string text;
    Vec3 acceleration{0, 0, 0};  // In g.
};

}  // namespace hangars

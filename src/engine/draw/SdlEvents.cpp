/*
 * Turns one SDL event into the engine's InputEvent, or into nothing when the engine has no use for
 * it. Translate picks the case by event type and hands keys and fingers to helpers. Nothing is
 * kept between calls, so a press and its release are translated independently. Pointer positions
 * leave here already mapped to the Screen, whichever device they came from.
 */
#include "engine/draw/SdlEvents.h"

#include <utility>

namespace hangars {
namespace {

using Type = InputEvent::Type;

// Several SDL codes may lead to one Key: Android's back button acts as Escape, and the keypad's
// Enter as Return.
constexpr std::pair<SDL_Keycode, Key> kKeys[] = {
    {SDLK_ESCAPE, Key::Escape}, {SDLK_AC_BACK, Key::Escape}, {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete}, {SDLK_RETURN, Key::Enter},   {SDLK_KP_ENTER, Key::Enter},
    {SDLK_LEFT, Key::Left},     {SDLK_RIGHT, Key::Right},    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},     {SDLK_HOME, Key::Home},      {SDLK_END, Key::End},
};

std::string ClipboardText() {
    char* const held = SDL_GetClipboardText();
    // SDL may return null, from which a std::string must not be built. The text is copied before
    // SDL's buffer is freed.
    std::string text = held ? held : "";
    SDL_free(held);
    return text;
}

// KMOD_GUI is the Command key on a Mac.
bool IsPaste(const SDL_Keysym& key) {
    return (key.sym == SDLK_v && (key.mod & (KMOD_CTRL | KMOD_GUI)) != 0) ||
           (key.sym == SDLK_INSERT && (key.mod & KMOD_SHIFT) != 0);
}

std::optional<InputEvent> TranslateKey(const SDL_KeyboardEvent& event) {
    // The repeat flag is not looked at, so a held key gives further KeyDowns.
    const Type type = event.type == SDL_KEYDOWN ? Type::KeyDown : Type::KeyUp;
    // Paste comes before the table and carries the clipboard's text with it, so the receiver need
    // not ask SDL.
    if (IsPaste(event.keysym)) return InputEvent{.type = type, .key = Key::Paste, .text = ClipboardText()};
    for (const auto& [code, key] : kKeys) {
        if (code == event.keysym.sym) return InputEvent{.type = type, .key = key};
    }
    return std::nullopt;
}

InputEvent TranslateFinger(const SDL_TouchFingerEvent& event, Vec2 windowSize, const Affine& toScreen) {
    const Type type = event.type == SDL_FINGERDOWN ? Type::PointerDown
                      : event.type == SDL_FINGERUP ? Type::PointerUp
                                                   : Type::PointerMove;
    // SDL gives touches as fractions of the window: (0.5, 0.25) in 800 by 600 is the point (400,
    // 150), which is then mapped. The mask keeps the low 31 bits of the 64-bit id, so the finger
    // is never negative.
    return {.type = type,
            .position = toScreen.Point(Vec2(event.x, event.y) * windowSize),
            .finger = static_cast<int>(event.fingerId & SDL_MAX_SINT32)};
}

}  // namespace

std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, const Affine& windowToScreen) {
    const auto at = [&](int x, int y) { return windowToScreen.Point(Vec2(x, y)); };
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
            return InputEvent{event.button.state == SDL_PRESSED ? Type::PointerDown : Type::PointerUp,
                              at(event.button.x, event.button.y)};
        case SDL_MOUSEMOTION:
            return InputEvent{Type::PointerMove, at(event.motion.x, event.motion.y)};
        case SDL_MOUSEWHEEL:
            // preciseY keeps the fractions of a notch that smooth wheels and touchpads report.
            return InputEvent{.type = Type::Wheel,
                              .position = at(event.wheel.mouseX, event.wheel.mouseY),
                              .notches = event.wheel.preciseY};
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            // A laptop's touchpad reports fingers too, but it is the mouse that it moves.
            if (SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
            return TranslateFinger(event.tfinger, windowSize, windowToScreen);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return TranslateKey(event.key);
        case SDL_TEXTINPUT:
            return InputEvent{.type = Type::Text, .text = event.text.text};
        case SDL_TEXTEDITING:
            return InputEvent{.type = Type::Composition, .text = event.edit.text};
        case SDL_SENSORUPDATE:
            // From m/s² to multiples of gravity, with the sign turned: a device at rest reports
            // the push that holds it up, so (0, 0, 9.80665) becomes (0, 0, -1), the way gravity
            // pulls.
            return InputEvent{
                .type = Type::Acceleration,
                .acceleration = Vec3(event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]) /
                                -SDL_STANDARD_GRAVITY};
        case SDL_APP_WILLENTERBACKGROUND:
            return InputEvent{Type::Background};
        case SDL_APP_DIDENTERFOREGROUND:
            return InputEvent{Type::Foreground};
        case SDL_QUIT:
            return InputEvent{Type::Quit};
        default:
            return std::nullopt;
    }
}

}  // namespace hangars

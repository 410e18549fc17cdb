/*
 * Folds a stream of events into the state of one frame. BeginFrame drops what holds for a single
 * frame, and Apply then adds the events one by one, so it has to come before the frame's first
 * event. Components read the result through Get.
 */
#include "engine/Input.h"

#include "engine/EngineParts.h"

namespace hangars {
namespace {

// Only a change counts, so a repeated KeyDown does not press the key again. Down and up within one
// frame leave both pressed and released set, with held false.
void Set(Input::Button& button, bool isDown) {
    if (isDown != button.held) (isDown ? button.pressed : button.released) = true;
    button.held = isDown;
}

}  // namespace

const Input& Input::Get() {
    static const Input kIdle;
    const Input& input = Uncaptured();
    return input.isCaptured ? kIdle : input;
}

Input& Input::Uncaptured() { return CurrentParts().input; }

float Input::Axis(std::string_view name) const {
    const bool isVertical = name == "Vertical";
    // Opposite keys held together cancel out to 0. Any name but "Vertical" reads the left and
    // right keys.
    return static_cast<float>(KeyHeld(isVertical ? Key::Up : Key::Right) -
                              KeyHeld(isVertical ? Key::Down : Key::Left));
}

void Input::BeginFrame() {
    // Naming only held resets pressed and released to false.
    primary = {.held = primary.held};
    secondary = {.held = secondary.held};
    for (Button& key : keys_) key = {.held = key.held};
    std::erase_if(touches, [](const Touch& touch) { return touch.hasEnded; });
    // Zeroed here because ApplyPointer adds up all the moves of a frame.
    for (Touch& touch : touches) touch.deltaPosition = {0, 0};
    typing.clear();
}

bool Input::Apply(const InputEvent& event) {
    using enum InputEvent::Type;
    switch (event.type) {
        case PointerDown:
        case PointerMove:
        case PointerUp:
            return ApplyPointer(event);
        case Wheel:
            PinchForWheel(event);
            return true;
        case KeyDown:
            typing.push_back(event);
            [[fallthrough]];
        case KeyUp:
            Set(keys_[static_cast<std::size_t>(event.key)], event.type == KeyDown);
            break;
        case Text:
        case Composition:
            typing.push_back(event);
            break;
        case Acceleration:
            acceleration = event.acceleration;
            break;
        default:
            break;
    }
    return false;
}

// A turn of the wheel is a pinch around the pointer by two fingers that touch, move and lift within the
// frame: turned away from the player they spread, as zooming in does.
void Input::PinchForWheel(const InputEvent& event) {
    constexpr float kPixelsPerNotch = 4;  // How much farther apart the fingers end.
    constexpr Vec2 kHalfSpan{60, 0};
    constexpr int kFirstFinger = -100;  // Below every real finger and the mouse.
    // One notch gives 2, so the fingers end 62 pixels to either side of the pointer: 124 apart
    // after 120. A negative notch brings them to 116.
    const Vec2 moved(event.notches * kPixelsPerNotch / 2, 0);
    touches.push_back({kFirstFinger, event.position - kHalfSpan - moved, -moved, /*hasEnded=*/true});
    touches.push_back({kFirstFinger - 1, event.position + kHalfSpan + moved, moved, /*hasEnded=*/true});
    secondary.pressed = secondary.released = true;
}

bool Input::ApplyPointer(const InputEvent& event) {
    const bool goesDown = event.type == InputEvent::Type::PointerDown;
    const bool goesUp = event.type == InputEvent::Type::PointerUp;

    if (event.finger != InputEvent::kMouse) {
        if (goesDown) touches.push_back({event.finger, event.position});
        for (Touch& touch : touches) {
            // A finger that lifts and touches again within a frame has two entries, and the ended
            // one must keep its last position.
            if (touch.finger != event.finger || touch.hasEnded) continue;
            // Moves from 10 to 14 and then to 19 add 4 and 5, making 9 for the frame.
            touch.deltaPosition += event.position - std::exchange(touch.position, event.position);
            touch.hasEnded = goesUp;
        }
    }

    // The first pointer to go down stays primary until it lifts; others drive the secondary
    // button. While there is none, the mouse stands in, so it moves the pointer without a button
    // held.
    if (goesDown && !primaryFinger_) primaryFinger_ = event.finger;
    const bool isPrimary = event.finger == primaryFinger_.value_or(InputEvent::kMouse);
    if (isPrimary) pointerPosition = event.position;
    if (goesDown || goesUp) Set(isPrimary ? primary : secondary, goesDown);
    // Cleared last, so that the release still counts as the primary one. A second finger that is
    // still down does not take over.
    if (goesUp && isPrimary) primaryFinger_.reset();
    return isPrimary;
}

}  // namespace hangars

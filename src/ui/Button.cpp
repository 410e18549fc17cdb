/*
 * Records pointer events as flags, passes them to the handlers, and derives a single look from the
 * flags after each change.
 */
#include "ui/Button.h"

#include "ui/Call.h"

namespace hangars::ui {

void Button::SetInteractable(bool isInteractable) {
    isInteractable_ = isInteractable;
    Restyle();
}

void Button::OnDisable() {
    // Cleared so that a button enabled again does not start out hovered or pressed.
    isHovered_ = false;
    isPressed_ = false;
    Restyle();
}

void Button::OnHover(bool isOver) {
    isHovered_ = isOver;
    Restyle();
}

void Button::OnPress(bool isDown) {
    isPressed_ = isDown;
    Restyle();
    if (isInteractable_) Call(onPress, isDown);
}

void Button::OnClick() {
    if (isInteractable_) Call(onClick);
}

bool Button::OnDrag(Vec2 /*movement*/) {
    if (isInteractable_) Call(onDrag);
    return false;
}

void Button::Restyle() {
    // Disabled outranks pressed, and pressed outranks hovered.
    Call(showLook, !isInteractable_ ? Look::Disabled
                   : isPressed_     ? Look::Pressed
                   : isHovered_     ? Look::Hovered
                                    : Look::Normal);
}

}  // namespace hangars::ui

#pragma once

#include <functional>

// What every button does: it clicks at once and acts a moment later, when the press has been seen and heard.
// Pages add their guard against presses during a slide: see GUIBase::Press.
namespace hangars {

class Component;

inline constexpr float kButtonDelay = 0.1F;

void PlayClick();

// The action belongs to a routine of the owner, so it is dropped when the owner is switched off first.
void AfterButtonDelay(Component& owner, std::function<void()> action);

// Both of the above.
void ClickThen(Component& owner, std::function<void()> action);

// Whether the Escape key, which is also a phone's back key, was released in this frame.
bool BackKeyReleased();

// Whether it is held, or went down in this frame: at a low frame rate it may have come up again within it.
bool BackKeyDown();

// The same for Escape or Backspace, unless the key belongs to an open dialog or to a text field.
bool PageBackKeyReleased();

}  // namespace hangars

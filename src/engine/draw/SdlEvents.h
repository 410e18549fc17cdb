#pragma once

#include <optional>

#include <SDL.h>

#include "engine/InputEvent.h"

namespace hangars {

// What an event of SDL's means to the engine, if anything. The window's size is in its own points, and the
// mapping leads from those to the Screen.
std::optional<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, const Affine& windowToScreen);

}  // namespace hangars

#pragma once

#include "scenes/match/MatchScene.h"

namespace hangars {

class ThrowItemController;

namespace scenes {

// Both come after the seat panels. A local game gets no chat panel.
void BuildChat(MatchScene& match);
void BuildThrowItems(MatchScene& match);

// A row of four buttons, 392 by 112 about the parent, that throw at a seat panel.
void AddThrowButtons(GameObject& parent, ThrowItemController& controller, int panel);

}  // namespace scenes
}  // namespace hangars

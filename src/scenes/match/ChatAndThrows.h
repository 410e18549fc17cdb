#pragma once

#include "scenes/match/MatchScene.h"

namespace hangars::scenes {

// Both come after the seat panels. A local game gets no chat panel.
void BuildChat(MatchScene& match);
void BuildThrowItems(MatchScene& match);

}  // namespace hangars::scenes

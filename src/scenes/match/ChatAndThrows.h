#pragma once

#include "scenes/match/MatchScene.h"

namespace hangars::scenes {

// Both come after the seat panels. A local game gets no chat panel.
void BuildChat(MatchScene& match);
// Per-seat bubbles and a plain chat box, which the scene holds in every match for whatever wants them.
void BuildChatExtras(MatchScene& match);
void BuildThrowItems(MatchScene& match);

}  // namespace hangars::scenes

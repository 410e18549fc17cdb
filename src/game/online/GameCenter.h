#pragma once

#include "engine/Component.h"

// The names of the online layer that came before the game server. They hold nothing and do nothing.
namespace hangars {

class GameCenterController : public Component {};
class GameCenterEventListener : public Component {};
class GUIOMOptions : public Component {};
class MultiplayerUtil {};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars {

// The connection to the game server.
class SmartFoxController : public Component {
public:
    void OnPausedEvent(float seconds);
};

}  // namespace hangars

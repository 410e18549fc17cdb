#pragma once

#include "engine/Component.h"

namespace hangars {

// Drives an online match.
class GameBoardSFSController : public Component {
public:
    void OnPausedEvent(float seconds);
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars {

// The explosion on the board.
class PlaneExplodeController : public Component {
public:
    void Play(float posX, float posY);
};

}  // namespace hangars

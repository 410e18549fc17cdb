#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

class Animator;

// The explosion where planes are sent home. The GameBoard scene owns it.
class PlaneExplodeController : public Component {
public:
    static constexpr const char* kState = "plane_explode";
    static constexpr float kParkingX = -800;

    Required<Animator> animator{this, "animator"};

    // At a place on the board.
    void Play(float posX, float posY);

private:
    Routine HideWithDelay();
};

}  // namespace hangars

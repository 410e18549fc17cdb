#pragma once

#include "engine/Component.h"

namespace hangars {

// The 3D die that is rolled by a tap or a flick.
class Dice3DController : public Component {
public:
    void RollDice();
    void DragRollDice(float degree);
    void SetMaterial(Colour material);
};

}  // namespace hangars

#pragma once

#include "game/match/dice/Die3D.h"

namespace hangars {

// The 3D die that is rolled by a tap, a shake or a flick, and for every roll that no person makes.
class Dice3DController : public Die3D {
public:
    static constexpr float kParkingX = 10000;
    static constexpr float kShakeAcceleration = 1.8F;  // In g. Anything above it is a shake.

    void RollDice();
    // The direction is in degrees, counter-clockwise from the right.
    void DragRollDice(float degree);

private:
    void PutIntoPlay(float y);
    void Report(int face) override;
    Routine disableDelay();
};

}  // namespace hangars

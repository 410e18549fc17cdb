#pragma once

#include "rules/MyColour.h"

namespace hangars {

// One square of a board. Positions are board units from the board's centre, with y up.
struct Land {
    Land(float x, float y) : x(x), y(y) {}

    MyColour colour = MyColour::NONE;
    float x;
    float y;
};

}  // namespace hangars

#pragma once

#include "engine/Routine.h"

namespace hangars {

namespace ui {
class Sprite;
}

// Turns a spinner for ever, on from `*frame`. Both belong to the component that runs the routine.
Routine Spin(ui::Sprite* spinner, int* frame);

}  // namespace hangars

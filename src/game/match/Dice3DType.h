#pragma once

namespace hangars {

// How a person starts a roll of the 3D die: by a tap or a shake, by a flick, or by picking it up.
enum class Dice3DType { Shake, Drag, Throw };

}  // namespace hangars

#pragma once

namespace hangars {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    OutCubic,
    OutQuart,
    InOutExpo,
    InBack,
    OutBack,
    InOutBack,
};

// How far a movement has come when the part t of its time has passed.
float Eased(Ease ease, float t);

}  // namespace hangars

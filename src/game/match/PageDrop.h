#pragma once

#include "game/services/GameUtil.h"

namespace hangars {

// How far a tall screen moves the controls of a local game down, towards the thumb.
inline float PageDrop(const GameUtil& gameUtil) {
    constexpr float kDropPerCubedShape = 10;
    const float shape = gameUtil.screenRatioVal;
    return gameUtil.IsTallerThaniPhone4() ? kDropPerCubedShape * shape * shape * shape : 0;
}

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars {

// The seat panels of an online match.
class PlayerInfoController : public Component {
public:
    void RefreshCountDownEndedChanceLeftCounter();
    void HideCountDownEndedChanceLeft(bool bySetTransparency);
    void RefreshPlayerIndicator(bool isMyTurn);
};

}  // namespace hangars

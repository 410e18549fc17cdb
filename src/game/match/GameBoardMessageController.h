#pragma once

#include "engine/Component.h"

namespace hangars {

// A banner that announces a roll.
class GameBoardMessageController : public Component {
public:
    void Show();
};

}  // namespace hangars

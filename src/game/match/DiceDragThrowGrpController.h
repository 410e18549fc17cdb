#pragma once

#include "engine/Component.h"

namespace hangars {

class DiceDragThrowController;
class GameBoardController;

// The two dice that can be thrown: one at the bottom and, with dual dice, one at the top. The GameBoard scene
// owns it.
class DiceDragThrowGrpController : public Component {
public:
    GameBoardController* gameBoardController = nullptr;
    DiceDragThrowController* diceDragThrowController = nullptr;
    DiceDragThrowController* diceDragThrowController2 = nullptr;

    void ResetDice();

    void OnEnable() override { ResetDice(); }
};

}  // namespace hangars

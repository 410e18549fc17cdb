#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

class DiceDragThrowController;
class GameBoardController;

// The two dice that can be thrown: one at the bottom and, with dual dice, one at the top. The GameBoard scene
// owns it.
class DiceDragThrowGrpController : public Component {
public:
    Required<GameBoardController> gameBoardController{this, "gameBoardController"};
    Required<DiceDragThrowController> diceDragThrowController{this, "diceDragThrowController"};
    Required<DiceDragThrowController> diceDragThrowController2{this, "diceDragThrowController2"};

    void ResetDice();

    void OnEnable() override { ResetDice(); }
};

}  // namespace hangars

/*
 * Readies the bottom die on every enable and reset, and the top one only if the board shows a top
 * control; otherwise the top die is parked.
 */
#include "game/match/dice/DiceDragThrowGrpController.h"

#include "game/match/GameBoardController.h"
#include "game/match/dice/DiceDragThrowController.h"

namespace hangars {

void DiceDragThrowGrpController::ResetDice() {
    diceDragThrowController->Reset();
    if (gameBoardController->ShouldShowTopControl()) {
        diceDragThrowController2->Reset();
    } else {
        diceDragThrowController2->SetThisActive(false);
    }
}

}  // namespace hangars

/*
 * Resets the throwable dice whenever their group is enabled, as OnEnable calls ResetDice.
 */
#include "game/match/DiceDragThrowGrpController.h"

#include "game/match/DiceDragThrowController.h"
#include "game/match/GameBoardController.h"

namespace hangars {

void DiceDragThrowGrpController::ResetDice() {
    diceDragThrowController->Reset();
    if (gameBoardController->ShouldShowTopControl()) {
        diceDragThrowController2->Reset();
    } else {
        // With no top control, the second die is switched off instead.
        diceDragThrowController2->SetThisActive(false);
    }
}

}  // namespace hangars

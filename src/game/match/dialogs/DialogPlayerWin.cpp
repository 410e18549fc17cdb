/*
 * Shows the current seat's plane and leads either back to the board or, online, also to the
 * ranking page. OnEnable lays out the buttons for the kind of match, and both handlers ignore taps
 * while a page is sliding.
 */
#include "game/match/dialogs/DialogPlayerWin.h"

#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneSprite.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kOnlineContinueY = -86.54248F;
constexpr float kLocalContinueY = -37.16675F;

}  // namespace

void DialogPlayerWin::OnEnable() {
    const Player* seat = gameController->currentPlayer;
    // Without a current seat the picture is the one for NONE.
    imgWinner->sprite = PlaneSprite(seat ? seat->colour : MyColour::NONE);
    btnEndGame->SetActive(gameController->isOnline);
    btnContinue->localPosition.y = gameController->isOnline ? kOnlineContinueY : kLocalContinueY;
}

void DialogPlayerWin::BtnContinueClicked() {
    if (isSwitchingPage) return;
    PlayClick();
    guiHUD->SetActive(true);
    gameController->BackToGame();
    HideDialog(/*immediately=*/false);
}

void DialogPlayerWin::BtnEndGameClicked() {
    if (isSwitchingPage) return;
    PlayClick();
    // The match is marked as ended before the ranking page slides in.
    gameController->status = GameStatus::Ended;
    SwitchPage(*GUIRanking, /*isThisMoveLeft=*/true);
}

}  // namespace hangars

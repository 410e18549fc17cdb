/*
 * Switches between the local and online widgets and hands the match screen its dice button, whose
 * pointers are null until SetUI has run; FirstInit therefore calls it before StartGame.
 */
#include "game/match/GUIHUD.h"

#include "game/match/GameBoardController.h"
#include "game/match/chat/DialogChat.h"
#include "game/match/dice/DiceDragController.h"

namespace hangars {

void GUIHUD::SetUI(bool isOnline) {
    localUI.root->SetActive(!isOnline);
    onlineUI.root->SetActive(isOnline);

    const WidgetSet& chosen = isOnline ? onlineUI : localUI;
    gameBoardController->btnDice = chosen.btnDice;
    gameBoardController->btnDiceImg = chosen.btnDiceImg;
    gameBoardController->btnDiceImgGrow = chosen.btnDiceImgGrow;
    // May be null, since a set can leave this sprite unassigned.
    gameBoardController->imgCurrentPlayer = chosen.imgCurrentPlayer;
    diceDragController->imgBubble = btnDiceImgBubble;
    diceDragController->wall_bot = normalDiceWall;
    diceWall->SetActive(true);
    normalDiceWall->SetActive(true);
}

void GUIHUD::OnChatClicked() {
    PlayClick();
    dialogChat->Show();
}

// A chat dialog that was never set counts as not shown.
bool GUIHUD::IsChatShown() const { return dialogChat && dialogChat->gameObject->ActiveSelf(); }

}  // namespace hangars

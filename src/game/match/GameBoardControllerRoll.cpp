// The roll rules: bonus rolls, the third six and rolls that move nothing.
#include "engine/Random.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/GameBoardMessageController.h"
#include "game/match/PlaneController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/Die.h"
#include "ui/Localization.h"

namespace hangars {

// Applies the rules to a finished roll. After a pause that depends on who plays, Rolled takes
// rolledNumber and works out whether the seat can move, has a bonus six or has rolled one six too
// many. Offline the outcome takes effect at once, and AfterRolled opens the plane choice or lets
// the computer move. Online Rolled only reports the outcome to the server and the choice stays
// shut. rolled6Count carries the sixes from one roll to the next, while gotRollBonus is settled
// anew by each.
Routine GameBoardController::RolledWithDelay(bool isCountDownEnded) {
    co_await Seconds(IsCurrentPlayerHuman() ? GameUtil::RolledHumanWithDelay : GameUtil::RolledAIWithDelay);
    Rolled(isCountDownEnded);
}

void GameBoardController::Rolled(int number, bool isCountDownEnded) {
    ShowDiceAt(number);
    Rolled(isCountDownEnded);
}

void GameBoardController::Rolled(bool isCountDownEnded) {
    canRollDice = false;
    gotRollBonus = false;
    StopBtnDiceImgGrowRotate();
    if (isOnline && IsRollOvertaken()) {
        // Clears isInAction before the queued actions run, as one of them may set it again. The
        // overtaken roll itself is dropped without a report.
        AfterRolled(false);
        gameBoardSFSController->PlayMissingActions();
        return;
    }

    // Every six can move. A cheating computer's twelve may not, and then earns nothing.
    const bool canMove = currentPlayer->CanMove(rolledNumber);
    const bool isSix = canMove && gameUtil->RolledSix(*currentPlayer, rolledNumber);
    // rolled6Count does not yet hold this six, because RolledSix adds it later; so a count that
    // has reached kSixesAllowed makes this one the six too many.
    const bool isThirdSix = isSix && rolled6Count >= rules::kSixesAllowed;
    const bool switchPlayer = isThirdSix || !canMove;
    if (!canMove) ShowQuickMessageDialog(ui::Localize("cannot_move"));

    // Online the roll takes effect when the server echoes it.
    if (isOnline) {
        gameBoardSFSController->TellServerRolled(*gameUtil->me, rolledNumber, switchPlayer, isThirdSix,
                                                 isCountDownEnded, /*isHelpToPlay=*/false);
        if (isSix && !isThirdSix) CelebrateSix();
        AfterRolled(false);
        return;
    }

    SetLocalRolledActionStr(rolledNumber, switchPlayer, isThirdSix);
    if (isThirdSix) {
        Rolled3Six();
    } else if (isSix) {
        RolledSix();
    } else if (!canMove) {
        StartRoutine(SwitchPlayerWithDelay(/*countAction=*/true));
    }
    // Comes last, because for a computer it goes straight on to the move, when the six count and
    // gotRollBonus must already be settled.
    AfterRolled(!switchPlayer);
}

// While the die rolled, the match ended or the server relayed something that comes first.
bool GameBoardController::IsRollOvertaken() const {
    return status == GameStatus::Ended || !gameBoardSFSController->actionQueue.empty();
}

void GameBoardController::RolledSix() {
    gotRollBonus = true;
    // With isUnlimited6 offline sixes are not counted, so this path does not bring the penalty
    // closer.
    if (isOnline || !gameUtil->isUnlimited6) SetRolled6Count(rolled6Count + 1);

    if (!isOnline) {
        CelebrateSix();
        gameUtil->matchRecord->UpdateRolled6Count(static_cast<int>(currentPlayer->colour), 1);
    } else if (!gameUtil->isRejoin && !IsCurrentPlayerMe()) {
        CelebrateSix();  // My own six was celebrated when the die settled.
    }
}

void GameBoardController::CelebrateSix() {
    PlaySoundEffect(SF_Rolled6);
    msgBonusRoll->Show();
}

// The rejoin save counts only this device's own sixes.
void GameBoardController::SetRolled6Count(int count) {
    rolled6Count = count;
    if (!isOnline) {
        // A missing entry reads as 0, so clearing a count that was never saved writes nothing.
        if (LocalSaveUtil::GetInt(LocalSaveUtil::Rolled6Count, 0) == count) return;
        LocalSaveUtil::SaveValue(LocalSaveUtil::Rolled6Count, count);
    } else if (IsCurrentPlayerMe()) {
        OnlineSaveUtil::SaveValue(OnlineSaveUtil::Rolled6Count, count);
    }
}

void GameBoardController::Rolled3Six(bool keepsTurn) {
    if (!gameUtil->isRejoin) {
        PlaySoundEffect(SF_Rolled6x3);
        msgRolled6x3->Show();
        ShowQuickMessageDialog(ui::Localize("r_36_back_home"));
    }
    gotRollBonus = false;
    rolled6Count = 0;
    isInAction = true;
    // Asked before Roll3Six acts on the planes, since the answer may differ afterwards.
    isMoving = HasPlaneOnTheWay();
    movesAfterPenalty = keepsTurn;
    currentPlayer->Roll3Six(/*needUpdateMatchRecord=*/true);
    // Planes on the way report through PlaneMovementEnded, and the turn goes on from there. With
    // none on the way no report would come, so it goes on below.
    if (isMoving) return;
    if (keepsTurn) return ContinueGame();
    StartRoutine(SwitchPlayerWithDelay(/*countAction=*/true));
}

bool GameBoardController::HasPlaneOnTheWay() const {
    return std::any_of(currentPlayer->planes.begin(), currentPlayer->planes.end(),
                       [](const PlaneController* plane) { return plane->IsOnTheWay(); });
}

void GameBoardController::AfterRolled(bool mayChoosePlane) {
    canClickPlane = mayChoosePlane;
    // Must precede AutoMovePlane, which sets isInAction again when it starts a move.
    isInAction = false;
    if (mayChoosePlane) {
        if (IsCurrentPlayerHuman()) {
            ShowPlaneGlows();
        } else {
            AutoMovePlane(/*isCountDownEnded=*/false);
        }
    }
    // The 3D die leaves the screen, so the button keeps the number in view.
    if (!isOnline && isDice3D && (mayChoosePlane || IsCurrentPlayerHuman())) ShowBtnDice(true);
}

void GameBoardController::HelpToRoll(Player& player) {
    const int number = Random::Get().Range(1, rules::kDieFaces + 1);
    const bool isSix = number == rules::kDieFaces;
    const bool isThirdSix = isSix && rolled6Count >= rules::kSixesAllowed;
    if (!isSix) gotRollBonus = false;
    // A six is taken as movable without asking CanMove, so it passes the turn on only when it is
    // the third.
    const bool switchPlayer = isSix ? isThirdSix : !player.CanMove(number);
    gameBoardSFSController->TellServerRolled(player, number, switchPlayer, isThirdSix,
                                             /*isCountDownEnded=*/false, /*isHelpToPlay=*/true);
}

}  // namespace hangars

// Whose turn it is, and how the turn passes.
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kPauseBeforeComputer = 0.3F;
constexpr float kPauseBeforePerson = 0.1F;

}  // namespace

// The first roll of a new or a continued local game.
void GameBoardController::BeginFirstTurn() {
    if (!currentPlayer) return;
    ResetDiceToRoll();
    changeDice3DColor(currentPlayer->colour);
    if (isMyTurn) {
        OfferRoll();
    } else {
        AIAutoRollDice();
    }
}

// The automatic roll comes last, when the flags already allow a roll.
void GameBoardController::OfferRoll() {
    canRollDice = true;
    isRollingDice = false;
    readyZoom = canZoom;
    RefreshDice3DObject();
    StartBtnDiceImgGrowRotate();
    if (isSelfAutoRollDice) RollDiceNow(/*isCountDownEnded=*/false);
}

// The second test covers a computer that rolls again after its own bonus, when the next seat may
// be a person's.
Routine GameBoardController::ContinueGameWithDelay() {
    const bool isComputerNext = IsNextPlayerAI() || (!IsCurrentPlayerHuman() && gotRollBonus);
    co_await Seconds(isComputerNext ? kPauseBeforeComputer : kPauseBeforePerson);
    // Planes are saved right before ContinueGame, with no wait between them, so in a local game
    // their positions and the action that led to them fall in the same frame.
    UpdatePlanePositionSaveData();
    ContinueGame();
}

// Three ways lead on from a finished move: a pending move after a penalty, the next seat's turn,
// or another roll for the same seat when it has a bonus.
void GameBoardController::ContinueGame() {
    isInAction = false;
    if (std::exchange(movesAfterPenalty, false)) return gameBoardSFSController->MoveAfterPenalty();
    if (!gotRollBonus) return SwitchPlayer(targetPlayerIndex, /*countAction=*/true);

    // The bonus is spent. Left set, it would be reported with the next move made for an absent seat.
    gotRollBonus = false;
    canRollDice = false;
    isThisRoundRollDice = true;
    ResetDiceToRoll();
    disableAllDice3DObject();
    // Clearing the bonus above does not change what is saved for a local move, since
    // SetMovePlaneLocalAction has already copied it into the action.
    CompleteAction();
    if (isOnline) {
        gameBoardSFSController->UpdateRoundCount();
        gameBoardSFSController->StartWaitingRollDiceCountDown();
    }
    if (isMyTurn) {
        OfferRoll();
    } else {
        PlayerSwitched();
    }
}

// An online game hands the action to its own controller and saves nothing here. In a local game,
// listeners get the plane for a move and null for a roll that moved none.
void GameBoardController::CompleteAction() {
    if (isOnline) return gameBoardSFSController->AddAction();

    SaveLastLocalGameAction();
    rollPlayed.Raise(lastLocalGameAction.kind == LocalAction::Kind::Move ? planeController : nullptr);
}

Routine GameBoardController::SwitchPlayerWithDelay(bool countAction) {
    co_await Seconds(GameUtil::SwitchPlayerDelayTime);
    isInAction = false;
    SwitchPlayer(targetPlayerIndex, countAction);
}

// A local game ignores playerIndex and looks for the next unfinished seat itself.
void GameBoardController::SwitchPlayer(int playerIndex, bool countAction) {
    canRollDice = false;
    gotRollBonus = false;
    readyZoom = false;
    isThisRoundRollDice = true;
    EndPlaneChoice();
    disableAllDice3DObject();
    SetRolled6Count(0);

    // This runs while currentPlayer is still the seat that acted. After the next line it would be
    // the new one.
    if (countAction) CompleteAction();
    RefreshCurrentPlayer(isOnline ? playerIndex : NextUnfinishedIndex());
    if (!currentPlayer) return;
    ResetDiceToRoll();
    changeDice3DColor(currentPlayer->colour);
    if (isOnline) AnnounceTurnOnline(countAction);

    if (isMyTurn) return OfferRoll();
    StopBtnDiceImgGrowRotate();
    // The board is zoomed out before a seat that is not played here takes its turn, and a
    // computer's roll waits for that.
    if (IsZoomedIn()) {
        StartToZoomOut();
        StartRoutine(PlayerSwitchedWithDelay(kZoomOutWait));
    } else {
        PlayerSwitched();
    }
}

void GameBoardController::AnnounceTurnOnline(bool countAction) {
    if (countAction) gameBoardSFSController->UpdateRoundCount();
    PlayerInfoController& panels = *gameBoardSFSController->playerInfoController;
    if (isMyTurn) {
        panels.RefreshCountDownEndedChanceLeftCounter();
    } else {
        panels.HideCountDownEndedChanceLeft(true);
    }
    panels.RefreshPlayerIndicator(isMyTurn);
    gameBoardSFSController->StartWaitingRollDiceCountDown();
}

Routine GameBoardController::PlayerSwitchedWithDelay(float seconds) {
    co_await Seconds(seconds);
    PlayerSwitched();
}

// For a person who plays elsewhere in an online match this does nothing. Only a computer's roll is
// started here.
void GameBoardController::PlayerSwitched() {
    if (!IsCurrentPlayerHuman()) RollDiceNow(/*isCountDownEnded=*/false);
}

// An index out of range leaves the current seat as it is. The index and the pointer change
// together, and the pointer is not an owner: it is good only while players holds that seat.
void GameBoardController::RefreshCurrentPlayer(int playerIndex) {
    if (playerIndex < 0 || playerIndex >= std::ssize(players)) return;
    currentPlayerIndex = playerIndex;
    currentPlayer = players[playerIndex].get();
    RefreshIsMyTurn();
    RefreshCurrentPlayerImage();
}

void GameBoardController::CheckCurrentPlayer(int playerIndex) {
    if (playerIndex != currentPlayerIndex || !currentPlayer) RefreshCurrentPlayer(playerIndex);
}

void GameBoardController::RemoveCurrentPlayer() {
    // NextUnfinishedIndex starts one place ahead, so stepping back makes it look first at the
    // index just left. Index 2 becomes 1, and index 0 of four seats wraps to 3.
    currentPlayerIndex = (currentPlayerIndex > 0 ? currentPlayerIndex : static_cast<int>(players.size())) - 1;
    SwitchPlayer(-1, /*countAction=*/true);
}

// Online, a turn is ours only if the ids match. In a local game it is ours for every human seat,
// so several people can share one device.
void GameBoardController::RefreshIsMyTurn() {
    isMyTurn = isOnline ? currentPlayer && gameUtil->me && currentPlayer->id == gameUtil->me->id
                        : IsCurrentPlayerHuman();
}

bool GameBoardController::IsCurrentPlayerHuman() const { return currentPlayer && currentPlayer->isHuman; }

bool GameBoardController::IsCurrentPlayerMe() const {
    return currentPlayer && currentPlayer->index == gameUtil->MyIndex();
}

bool GameBoardController::IsNextPlayerAI() const { return !players[NextUnfinishedIndex()]->isHuman; }

// With four seats, the current one at 2 and seat 3 finished, the search skips 3 and returns (2 +
// 2) % 4 = 0. If no other seat is unfinished, the current index comes back.
int GameBoardController::NextUnfinishedIndex() const {
    const int seatCount = static_cast<int>(players.size());
    for (int ahead = 1; ahead < seatCount; ++ahead) {
        const int index = (currentPlayerIndex + ahead) % seatCount;
        if (!players[index]->isFinished) return index;
    }
    return currentPlayerIndex;
}

// This works only with two seats: if the current one is not ours, it is the opponent's.
int GameBoardController::GetOpponentIndexFor2PMode() const {
    return currentPlayerIndex == gameUtil->MyIndex() ? GetNextPlayerIndexFor2PMode() : currentPlayerIndex;
}

}  // namespace hangars

// The end of a move, of a seat's race and of the game.
#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"

namespace hangars {

void GameBoardController::PlaneMovementEnded() {
    if (currentPlane) currentPlayer->lastPosition = currentPlane->Position();
    // Of several planes that fly home, the last to report ends the move.
    if (gameUtil->planesFlyingCount > 0 && --gameUtil->planesFlyingCount > 0) return;
    if (!isMoving) return LogError("a move ended twice");
    isMoving = false;

    if (planeController && planeController->hasReachedDestination &&
        currentPlayer->CheckHasFinished(isOnline)) {
        CurrentPlayerFinished();
    } else if (status == GameStatus::Playing || (status == GameStatus::Paused && !isOnline)) {
        // A local move can end in the very frame that pauses the game. The wait then stands still with the
        // rest.
        StartRoutine(ContinueGameWithDelay());
    }
}

void GameBoardController::CurrentPlayerFinished() {
    if (!isOnline) PlayWinSoundEffect();
    AddToFinishedPlayer(players[currentPlayerIndex]);
    rolled6Count = 0;
    gotRollBonus = false;
    isInAction = false;
    if (IsGameEnded()) return EndGame();

    if (isOnline) return gameBoardSFSController->OnFirstFinisher(*currentPlayer);

    // The last move goes into the save together with the rank, or a continued game would play it again.
    SetMovePlaneLocalAction();
    SetRolled6Count(0);
    UpdatePlanePositionSaveData();
    SaveLastLocalGameAction();
    status = GameStatus::Paused;
    ShowResult(/*isGameFinished=*/false);
}

void GameBoardController::AddToFinishedPlayer(const std::shared_ptr<Player>& player) {
    finishedPlayers.push_back(player);
    player->rank = static_cast<int>(finishedPlayers.size());
    if (!isOnline) SaveRanks();
}

bool GameBoardController::IsGameEnded() const {
    if (isOnline && !gameUtil->currentRoomGroup) return false;
    return std::count_if(players.begin(), players.end(), [](const auto& p) { return !p->isFinished; }) < 2;
}

void GameBoardController::EndGame() {
    for (const auto& player : players) {
        if (!player->isFinished) finishedPlayers.push_back(player);
    }
    status = GameStatus::Ended;
    UpdatePlanePositionSaveData();
    CompleteAction();
    if (isOnline) return OnlineGameEnded(isMyTurn);

    gameUtil->CleanLocalSave();
    ShowResult(/*isGameFinished=*/true);
}

// The match driver shows the result when the server has confirmed it.
void GameBoardController::OnlineGameEnded(bool myTurn) {
    PlayerEndGameSoundEffect(finishedPlayers.front()->id == gameUtil->myId);
    if (myTurn) gameBoardSFSController->TellServerGameEnded(finishedPlayers);
}

void GameBoardController::ShowResult(bool isGameFinished) {
    dialogEndGame->SetData(EndGameType::Normal, isGameFinished);
    dialogEndGame->ShowDialog(/*_immediately=*/true);  // It stops the time that a plain show would need.
}

void GameBoardController::ContinueGameAfterAPlayerFinished() {
    // A second press of the button would skip the next seat.
    if (!currentPlayer->isFinished || IsGameEnded()) return;
    status = GameStatus::Playing;
    UpdatePlanePositionSaveData();
    SwitchPlayer(-1, /*countAction=*/true);
}

void GameBoardController::SetWinnerFor2PMode(int winnerIndex) {
    for (int seat = 0; seat < std::ssize(players); ++seat) players[seat]->rank = seat == winnerIndex ? 1 : 2;
}

}  // namespace hangars

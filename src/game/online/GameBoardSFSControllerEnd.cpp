// Endings and resignations.
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "rules/ActionStrings.h"

namespace hangars {

// The relay is parsed and its winner looked up before anything changes, so an action refused with
// false leaves the board as it was. If OnFirstFinisher has already shown the result, EndGame
// returns at once and the states are what this relay adds.
bool GameBoardSFSController::PlayGameEnded(const MyAction& action) {
    const auto end = rules::EndActionString::ParseRelay(action.actionString);
    if (!end || !SeatAt(end->winner)) return false;

    SetPlayerStates(end->states);
    // A board that was restored after the last move has not seen anybody finish.
    const bool isNormal = end->reason == rules::EndReason::Normal;
    if (!isNormal || gameBoardController->finishedPlayers.empty()) DeclareWinner(end->winner);

    const bool isDisconnected = end->reason == rules::EndReason::Disconnected;
    // A reason other than Normal and Disconnected is shown as NoMovement.
    EndGame(isNormal         ? EndGameType::Normal
            : isDisconnected ? EndGameType::Disconnected
                             : EndGameType::NoMovement);
    return true;
}

bool GameBoardSFSController::PlayResigned(const MyAction& action) {
    const auto resignation = rules::ResignActionString::ParseRelay(action.actionString);
    if (!resignation || !SeatAt(resignation->winner)) return false;
    DeclareWinner(resignation->winner);
    EndGame(EndGameType::Resign);
    return true;
}

// The match goes on for the seats that stay, so the turn passes to nextSeat. Both seats must exist
// before anything is touched.
bool GameBoardSFSController::PlayResigned4X(const MyAction& action) {
    const auto resignation = rules::Resign4XActionString::ParseRelay(action.actionString);
    if (!resignation || !SeatAt(resignation->seat) || !SeatAt(resignation->nextSeat)) return false;

    ShowSeatAsGone(*SeatAt(resignation->seat));
    // SavePlayerStates writes what the seats hold, so the new states have to be set first.
    SetPlayerStates(resignation->states);
    gameBoardController->UpdatePlanePositionSaveData();
    SavePlayerStates();

    // StartWaitingRollDiceCountDown works out the lag of a roll from this value, so it is set
    // before the turn moves on.
    lastToRollDiceServerTime = action.timePassed;
    gameBoardController->SwitchPlayer(resignation->nextSeat, /*countAction=*/true);
    if (resignation->seat == gameUtil->MyIndex()) EndGame(EndGameType::Resign);
    return true;
}

// Seats that are already out keep their state: if seat 0 finishes first and seat 1 is out, only
// seats 2 and 3 become Losed.
void GameBoardSFSController::OnFirstFinisher(Player& winner) {
    // The server's own word on the seats follows the last move, and the result does not wait for it.
    for (const auto& seat : gameBoardController->players) {
        if (seat->PlayerGameState != E_PlayerState::Playing) continue;
        seat->PlayerGameState = seat.get() == &winner ? E_PlayerState::Won : E_PlayerState::Losed;
    }
    EndGame(EndGameType::Normal, /*isGameFinished=*/false);
}

void GameBoardSFSController::DeclareWinner(int winnerIndex) {
    gameBoardController->SetWinnerFor2PMode(winnerIndex);
    gameBoardController->PlayerEndGameSoundEffect(/*isWon=*/winnerIndex == gameUtil->MyIndex());
}

// A seat that the list does not name keeps its state, and an entry for a seat that is not at this
// board is passed over.
void GameBoardSFSController::SetPlayerStates(const std::vector<rules::SeatState>& states) {
    for (const rules::SeatState& pair : states) {
        if (Player* seat = SeatAt(pair.seat)) seat->PlayerGameState = pair.state;
    }
}

// PlayerGameState is left to the callers: PlayResigned4X takes it from the relay,
// RestoreBoardFromSave from the save.
void GameBoardSFSController::ShowSeatAsGone(const Player& player) {
    for (PlaneController* plane : player.planes) plane->OnResign();
    GameObject& icon = *gameBoardController->ExitIcons[player.index];
    icon.SetActive(true);
    icon.SetAngle(0);
    playerInfoController->HideAutoPlayMark(player.colour);
}

// The dialog settles the coins whenever it comes up, so it comes up once.
void GameBoardSFSController::EndGame(EndGameType type, bool isGameFinished) {
    if (stage_ != Stage::Playing) return;
    StopPlaying(Stage::ResultShown);
    isAutoPlaying = false;
    // The match may end among the missed actions, with the gate of the rejoin still in front of
    // the board.
    if (isRejoin) EndRejoin();
    gameUtil->CleanRejoinData();

    DialogEndGame& result = *gameBoardController->dialogEndGame;
    result.SetData(type, isGameFinished);
    result.ShowDialog();
    // The list is emptied before it is walked, so each early message is handed on once, after the
    // dialog has its data.
    for (const net::Event& evt : std::exchange(earlyPlayAgainMessages_, {})) OnPlayAgainMessage(evt);
}

}  // namespace hangars

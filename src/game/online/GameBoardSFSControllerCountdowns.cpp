// The clock of the start, of each roll and of each choice of a plane, and the keep-alive that runs with it.
#include <algorithm>
#include <cmath>

#include "engine/Clock.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

constexpr float kStartSeconds = 10;
constexpr int kToleratedLagSeconds = 5;

}  // namespace

void GameBoardSFSController::Update() {
    if (countDownType == CountDownType::None || stage_ != Stage::Playing) return;
    // A turn for which an action is already waiting needs no clock.
    if (isRejoin || !actionQueue.empty() || gameBoardController->status != GameStatus::Playing) return;

    const float frameTime = Clock::Get().deltaTime;
    timeLeft -= frameTime;
    if (countDownType == CountDownType::WaitingStart) {
        if (timeLeft < 0) FailToStartGame();
    } else {
        UpdateWaitingCountDownBar();
        if (timeLeft < 0) OnTurnCountDownEnded();
    }

    tellServerAliveCountDown -= frameTime;
    if (tellServerAliveCountDown < 0) TellServerThatImAlive();
}

void GameBoardSFSController::OnTurnCountDownEnded() {
    const CountDownType ended = std::exchange(countDownType, CountDownType::None);
    if (!gameBoardController->isMyTurn) {
        StartRoutine(PingServer(/*isFirstPing=*/true), kPingRoutine);
    } else if (ended == CountDownType::WaitingRollDice) {
        gameBoardController->RollDiceNow(/*isCountDownEnded=*/true);
    } else {
        gameBoardController->AutoMovePlane(/*isCountDownEnded=*/true);
    }
}

void GameBoardSFSController::OnPausedEvent(float secondsPaused) {
    if (countDownType != CountDownType::None) timeLeft -= secondsPaused;
}

void GameBoardSFSController::StartWaitingStartCountDown() {
    countDownType = CountDownType::WaitingStart;
    timeLeft = kStartSeconds;
}

void GameBoardSFSController::StartWaitingRollDiceCountDown() {
    StartTurnCountDown(CountDownType::WaitingRollDice, waitDiceTime, lastToRollDiceServerTime);
}

void GameBoardSFSController::StartWaitingPlaneSelectionCountDown(int serverTimePassed) {
    StartTurnCountDown(CountDownType::WaitingPlaneSelection, waitMoveTime, serverTimePassed);
}

// A board that lags far behind the server shortens the turn, and so catches up.
void GameBoardSFSController::StartTurnCountDown(CountDownType type, float allowance, int serverTimePassed) {
    if (stage_ != Stage::Playing) return;
    // In whole seconds, as the server counts; the local clock may have jumped by any amount.
    const double lag = serverTimePassed > 0 ? std::trunc(LocalNow() - gameStartTime) - serverTimePassed : 0;
    const double shortening = std::clamp(lag - kToleratedLagSeconds, 0.0, double{allowance} + 1);
    timeLeft = allowance - static_cast<float>(shortening);
    countDownType = type;
    ResetTimers();
    UpdateWaitingCountDownBar();
}

void GameBoardSFSController::UpdateWaitingCountDownBar() {
    if (const Player* seat = gameBoardController->currentPlayer) {
        playerInfoController->UpdateTimer(seat->colour, timeLeft);
    }
}

void GameBoardSFSController::ResetTimers() { playerInfoController->ResetTimers(); }

void GameBoardSFSController::TellServerThatImAlive() { SendToMatch(rules::ServerConstants::ALIVE); }

}  // namespace hangars

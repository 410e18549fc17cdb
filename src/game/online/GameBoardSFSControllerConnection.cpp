// Noticing that the server has gone quiet, and leaving for the menu in order to come back.
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/match/LoadingCircle.h"
#include "game/match/dialogs/DialogNetworkDelay.h"
#include "game/match/dialogs/DialogWrongMessage.h"
#include "game/online/GameBoardSFSController.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

constexpr const char* kResend = "ResendMessage";
constexpr const char* kEchoWatch = "FailedToReceiveServerFeedbackOnTime";
constexpr const char* kFirstPingWatch = "CheckServerPingFeedback1";
constexpr const char* kSecondPingWatch = "CheckServerPingFeedback2";
constexpr const char* kStandingWatch = "CheckMatchStanding";
constexpr const char* kHelpWatch = "CheckHelpedTurn";
constexpr const char* kStandingAgain = "AskWhereMatchStandsAgain";
// Answers that the match has not begun, a few seconds apart, after which it is taken for over: the server
// gives the seats 10 s to confirm the start.
constexpr int kAnswersBeforeTheStart = 4;

constexpr float kResendSeconds = 3;
constexpr float kEchoSeconds = 5;
constexpr float kPingDelay = 2;
constexpr float kPingSeconds = 3;
constexpr float kWrongMessageSeconds = 2;
constexpr float kLeaveSeconds = 0.3F;  // Lets the request to leave the room go out.

}  // namespace

void GameBoardSFSController::StartWaitServerFeedback(bool checkIfNeedResend) {
    isWaitingServerFeedback = true;
    if (IsNetworkDelayShown()) return;
    if (checkIfNeedResend) {
        Invoke(kResend, kResendSeconds, [this] { ResendMessage(); });
    } else {
        Invoke(kEchoWatch, kEchoSeconds, [this] { FailedToReceiveServerFeedbackOnTime(); });
    }
    loadingCircle->gameObject->SetActive(true);
}

// No echo is owed to a helper, since of several the server hears the first; but what it heard moves the turn
// on for all of them, and a turn that stays where it was is asked about.
void GameBoardSFSController::WaitForHelpedTurn() {
    helpedAt_ = actionID;
    CancelInvoke(kHelpWatch);
    Invoke(kHelpWatch, kEchoSeconds, [this] {
        if (helpedAt_ == actionID && !IsBoardBusy()) AskWhereMatchStands();
    });
}

void GameBoardSFSController::ResendMessage() {
    SendToServer(lastMessage.command, lastMessage.messageObj);
    StartWaitServerFeedback(/*checkIfNeedResend=*/false);
}

void GameBoardSFSController::FailedToReceiveServerFeedbackOnTime() {
    if (std::exchange(isWaitingServerFeedback, false) && MayReportDelay()) ShowNetworkDelay();
}

void GameBoardSFSController::AfterReceivingServerFeedback() {
    isWaitingServerFeedback = false;
    CancelInvoke(kResend);
    CancelInvoke(kEchoWatch);
    HideWaitingSigns();
}

void GameBoardSFSController::AfterReceivingOpponentMsg() {
    hasReceivedPingFeedback = true;
    hasPingSent = false;
    CancelInvoke(kFirstPingWatch);
    CancelInvoke(kSecondPingWatch);
    HideWaitingSigns();
}

void GameBoardSFSController::OnConnectionResume(const net::Event& /*evt*/) {
    if (isOnline) AfterReceivingOpponentMsg();
}

// Another player's turn has run out: is it they who are silent, or the server?
Routine GameBoardSFSController::PingServer(bool isFirstPing) {
    if (isFirstPing && hasPingSent) co_return;
    hasReceivedPingFeedback = false;
    co_await Seconds(kPingDelay);
    if (hasReceivedPingFeedback) co_return;

    hasPingSent = true;
    if (!IsNetworkDelayShown() && smartFox && smartFox->IsConnected()) {
        if (smartFox->IsInRoom() && gameUtil->isLoggedIn) {
            smartFox->SendExtensionRequest(rules::ServerConstants::GET_USER_COUNT);
        }
        if (isFirstPing) {
            Invoke(kFirstPingWatch, kPingSeconds, [this] { CheckServerPingFeedback1(); });
        } else {
            Invoke(kSecondPingWatch, kPingSeconds, [this] { CheckServerPingFeedback2(); });
        }
    }
    loadingCircle->gameObject->SetActive(true);
}

void GameBoardSFSController::OnGetUserCountResponse(const net::Object& /*params*/) {
    hasReceivedPingFeedback = true;
    CancelInvoke(kFirstPingWatch);
    CancelInvoke(kSecondPingWatch);
    if (hasPingSent) AskWhereMatchStands();
}

// The server is there and the turns have stopped all the same: what ended the match, or moved it on, may have
// been lost on its way here. The server answers as it answers a rejoin.
void GameBoardSFSController::AskWhereMatchStands() {
    if (stage_ != Stage::Playing || isRejoin || IsInvoking(kStandingWatch)) return;
    standingAskedAt_ = actionID;
    SendToMatch(rules::ServerConstants::GET_REJOIN_DATA,
                net::Object().PutInt(rules::ServerKeys::kLastActionId, actionID));
    Invoke(kStandingWatch, kEchoSeconds, [this] {
        if (MayReportDelay()) ShowNetworkDelay();
    });
}

// A relay that cannot be played stands for one that was spoilt on its way, so the server is asked for what it
// sent. An action of its answer that cannot be played either shows that this board is out of step.
void GameBoardSFSController::AfterUnplayableAction() {
    if (standingAskedAt_ != actionID) return AskWhereMatchStands();
    if (!IsInvoking(kStandingWatch) && stage_ == Stage::Playing) StartRoutine(WrongMessage());
}

void GameBoardSFSController::OnMatchStanding(const net::Object& reply) {
    const std::vector<std::string>& missed = reply.GetStringArray(rules::ServerKeys::kMissedActions);
    const std::vector<int>& times = reply.GetIntArray(rules::ServerKeys::kMissedTimes);
    // An answer that makes no sense is none.
    if (!IsInvoking(kStandingWatch) || times.size() < missed.size()) return;
    CancelInvoke(kStandingWatch);
    // As the answer to a rejoin is: without it, the ping that found this board stopped would be the last.
    AfterReceivingOpponentMsg();
    // An action that has come in the meantime makes the answer out of date, and the board asks again when
    // its turns stop again.
    if (stage_ != Stage::Playing || actionID != standingAskedAt_ || IsBoardBusy()) return;
    // Before the first action the server may still be waiting for another seat to confirm the start, and
    // says so as it says that a match is over. It waits a few seconds at most, so the board asks again, and
    // takes the match for over once the start is long past: else a spoilt answer would leave it waiting.
    if (!reply.ContainsKey(rules::ServerKeys::kSecondsPassed)) {
        if (actionID == kNoActionYet && ++answersBeforeTheStart_ < kAnswersBeforeTheStart) {
            standingAskedAt_ = kNotAsked;
            return Invoke(kStandingAgain, kEchoSeconds, [this] {
                if (actionID == kNoActionYet) AskWhereMatchStands();
            });
        }
        return GameEndedOnRejoin();
    }

    if (missed.empty()) {
        // The server has all that this board has played, so a help that it asks for again may be given.
        standingAskedAt_ = helpedAt_ = kNotAsked;
        return;
    }
    for (std::size_t i = 0; i < missed.size(); ++i) {
        AddToActionQueue({missed[i], rules::BoundSeconds(times[i])}, /*isInRejoinProcess=*/false);
    }
    PlayMissingActions();
}

void GameBoardSFSController::CheckServerPingFeedback1() {
    if (!hasReceivedPingFeedback && MayReportDelay()) {
        StartRoutine(PingServer(/*isFirstPing=*/false), kPingRoutine);
    }
}

void GameBoardSFSController::CheckServerPingFeedback2() {
    if (!hasReceivedPingFeedback && MayReportDelay()) ShowNetworkDelay();
}

bool GameBoardSFSController::MayReportDelay() const {
    return stage_ == Stage::Playing && !IsNetworkDelayShown();
}

bool GameBoardSFSController::IsNetworkDelayShown() const {
    return dialogNetworkDelay->gameObject->ActiveSelf();
}

void GameBoardSFSController::ShowNetworkDelay() {
    loadingCircle->Hide();
    dialogNetworkDelay->ShowDialog(/*_immediately=*/true);
}

void GameBoardSFSController::HideWaitingSigns() {
    loadingCircle->Hide();
    dialogNetworkDelay->HideDialog(/*immediately=*/true);
}

// Also when the last move has been played: the result is still to come.
void GameBoardSFSController::OnConnectionLost(const std::string& reason) {
    if (!isOnline || stage_ != Stage::Playing) return;
    if (reason.find("idle") == std::string::npos) {
        gameUtil->TrackEvent("Connection_lost", "reason", reason.empty() ? "na" : reason);
    }
    gameUtil->isLoggedIn = false;
    StopPlaying(Stage::Leaving);
    AskToReconnectOnConnectionLost();
}

void GameBoardSFSController::AskToReconnectOnConnectionLost() {
    const auto giveUp = [this] {
        gameUtil->isRejoin = false;
        gameUtil->targetMainMenuScenePage = GamePage::MainMenu;
        gameUtil->GoToMainMenuScene();
    };
    if (gameUtil->GetLastRoomID(/*checkTime=*/true, /*checkAutoRejoinOnQuitGame=*/false) < 0) return giveUp();
    ShowBox({.message = "conn_lost",
             .buttons = {"ok", "cancel"},
             .onFirst = [this] { RejoinNow(); },
             .onSecond = giveUp});
}

void GameBoardSFSController::RejoinWithDisconnection() {
    if (stage_ != Stage::Playing) return;
    StopPlaying(Stage::Leaving);
    StartRoutine(DisconnectAndRejoin());
}

Routine GameBoardSFSController::DisconnectAndRejoin() {
    LeaveRoom();
    co_await Seconds(kLeaveSeconds);
    if (smartFox) smartFox->Disconnect();
    gameUtil->isLoggedIn = false;
    RejoinNow();
}

Routine GameBoardSFSController::WrongMessage() {
    Log("wrong message");
    StopPlaying(Stage::Leaving);
    dialogWrongMessage->ShowDialog();
    co_await Seconds(kWrongMessageSeconds);
    dialogWrongMessage->HideDialog(/*immediately=*/true);
    RejoinNow();
}

void GameBoardSFSController::RejoinNow() {
    gameUtil->showGate = true;
    gameUtil->rejoinAfterConnectionLost = true;
    StartRoutine(GoToMainMenuBehindGate());
}

}  // namespace hangars

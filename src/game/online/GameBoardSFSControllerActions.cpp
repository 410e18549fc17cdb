// Judging the server's relays, queueing them, and playing the rolls and moves among them.
#include <algorithm>

#include <fmt/core.h>

#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/ActionStrings.h"
#include "rules/Bounds.h"
#include "rules/MatchBoard.h"
#include "rules/ServerConstants.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ActionKind;
using rules::KindOf;
using rules::ServerConstants;
using rules::ServerKeys;

constexpr float kPauseBetweenActions = 0.1F;

// The answers of CheckValidMessage.
constexpr int kOutOfOrder = -1;
constexpr int kNotMyEcho = 0;
constexpr int kInOrder = 1;
constexpr int kAheadOfBoard = 2;

bool IsTurnAction(std::string_view action) {
    return KindOf(action) == ActionKind::Roll || KindOf(action) == ActionKind::Move;
}

bool IsDieFace(int number) { return number >= 1 && number <= rules::kDieFaces; }

}  // namespace

void GameBoardSFSController::OnActionRelay(const net::Object& params) {
    if (stage_ != Stage::Playing) return;
    MyAction action{.actionString = params.GetString(ServerKeys::kActionString)};
    const ActionKind kind = KindOf(action.actionString);
    if (kind != ActionKind::End)
        action.timePassed = rules::BoundSeconds(params.GetInt(ServerConstants::TIME_PASSED));
    if (isRejoin) return AddToActionQueue(std::move(action), /*isInRejoinProcess=*/true);

    // A relay that came twice would be played twice, and put this board a move ahead of the server.
    action.actionId = params.GetInt(ServerKeys::kActionId, -1);
    if (IsBeingPlayed(action.actionId)) return;
    if (!AcceptRelay(params)) {
        // An ending out of step may end the match after actions that were lost on their way here.
        if (kind == ActionKind::End) return AskWhereMatchStands();
        StartRoutine(WrongMessage());
        return;
    }
    if (IsSentByMe(action.actionString)) {
        AfterReceivingServerFeedback();
    } else {
        AfterReceivingOpponentMsg();
    }
    if (kind == ActionKind::Roll) NoteWhoRolled(params);

    if (IsBoardBusy()) {
        AddToActionQueue(std::move(action), /*isInRejoinProcess=*/false);
    } else {
        PlayAction(action);
    }
}

bool GameBoardSFSController::AcceptRelay(const net::Object& params) {
    const std::string& action = params.GetString(ServerKeys::kActionString);
    // An ending or a resignation can overtake my roll or move, which the server then drops without an echo.
    if (!IsTurnAction(action) && IsTurnAction(requestActionStr)) {
        requestActionStr.clear();
        AfterReceivingServerFeedback();
    }
    return CheckValidMessage(params) > kNotMyEcho || (KindOf(action) == ActionKind::End && IsFourPlayer());
}

int GameBoardSFSController::CheckValidMessage(const net::Object& params) {
    const int expected = actionID + rules::kActionIdLead;
    const int id = params.GetInt(ServerKeys::kActionId, /*fallback=*/expected - 1);
    if (id > expected && IsBoardBusy()) return kAheadOfBoard;

    // A resignation or an ending of mine takes no turn, so other actions may well come before its echo.
    const bool isExpected =
        !IsTurnAction(requestActionStr) || IsRightActionStr(params.GetString(ServerKeys::kActionString));
    requestActionStr.clear();
    if (id != expected) return kOutOfOrder;
    return isExpected ? kInOrder : kNotMyEcho;
}

bool GameBoardSFSController::IsRightActionStr(std::string_view action) const {
    return !requestActionStr.empty() && action.starts_with(requestActionStr);
}

bool GameBoardSFSController::IsSentByMe(std::string_view action) const {
    return rules::SeatOf(action) == gameUtil->MyIndex();
}

// An action counts once it is complete, so the board's count does not tell a relay that it is still playing.
bool GameBoardSFSController::IsBeingPlayed(int relayId) const {
    const auto isIt = [relayId](const MyAction& action) { return action.actionId == relayId; };
    return relayId >= 0 &&
           ((isPlayingAction_ && relayId == playingRelayId_) || std::ranges::any_of(actionQueue, isIt));
}

bool GameBoardSFSController::IsBoardBusy() const {
    return isPlayingAction_ || gameBoardController->isInAction || !actionQueue.empty();
}

void GameBoardSFSController::NoteWhoRolled(const net::Object& params) {
    const std::string& action = params.GetString(ServerKeys::kActionString);
    Player* roller = SeatAt(rules::SeatOf(action));
    if (roller && !params.ContainsKey(ServerKeys::kIsHelpToPlay) &&
        std::exchange(roller->isDisconnected, false)) {
        HideAutoPlayMark(*roller);
    }
    if (!IsSentByMe(action)) return;
    if (params.ContainsKey(ServerKeys::kChancesLeft)) {
        playerInfoController->UpdateCountDownEndedChanceLeft(params.GetInt(ServerKeys::kChancesLeft));
    } else {
        playerInfoController->HideCountDownEndedChanceLeft(/*bySetTransparency=*/false);
    }
}

void GameBoardSFSController::AddToActionQueue(MyAction action, bool isInRejoinProcess) {
    (isInRejoinProcess ? actionQueueDuringGettingRejoinData : actionQueue).push_back(std::move(action));
}

void GameBoardSFSController::AddAction() {
    isPlayingAction_ = false;
    ++actionID;
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastActionID, actionID);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastAction, lastAction);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastActionTime, FormatTime(LocalNow()));
    if (betRatio != targetBetRatio) {
        betRatio = targetBetRatio;
        OnlineSaveUtil::SaveValue(OnlineSaveUtil::BetRatio, betRatio);
        lblBetRatio->SetText(GetBetRatioString());
    }
    PlayMissingActions();
}

std::string GameBoardSFSController::GetBetRatioString() const {
    return fmt::format("{}: {}", ui::Localize("bet_ratio"), betRatio);
}

void GameBoardSFSController::PlayMissingActions() {
    StopRoutine(kReplayRoutine);
    if (stage_ == Stage::Playing) StartRoutine(PlayMissingActionsLater(), kReplayRoutine);
}

Routine GameBoardSFSController::PlayMissingActionsLater() {
    if (actionQueue.empty()) {
        co_await NextFrame();
        if (!isRejoin) co_return;
        if (actionQueueDuringGettingRejoinData.empty()) {
            EndRejoin();
        } else {
            AddActionsDuringRejoin();
        }
        co_return;
    }

    co_await Seconds(kPauseBetweenActions);
    // I have started my die in the pause. The match screen asks again when it has settled.
    if (gameBoardController->isInAction) co_return;
    const MyAction action = actionQueue.front();
    actionQueue.erase(actionQueue.begin());
    PlayAction(action);
}

void GameBoardSFSController::PlayAction(const MyAction& action) {
    const std::string actionBefore = std::exchange(lastAction, action.actionString);
    const CountDownType countDownBefore = std::exchange(countDownType, CountDownType::None);
    isPlayingAction_ = true;
    playingRelayId_ = action.actionId;

    // Each action played is saved, so one that no board could have sent must not be.
    const ActionKind kind =
        action.actionString.size() <= rules::kLongestAction ? KindOf(action.actionString) : ActionKind::None;
    const bool isPlayed = (kind == ActionKind::Roll && PlayRolled(action)) ||
                          (kind == ActionKind::Move && PlayPlaneSelection(action)) ||
                          (kind == ActionKind::End && PlayGameEnded(action)) ||
                          (kind == ActionKind::Resign && PlayResigned(action)) ||
                          (kind == ActionKind::Resign4X && PlayResigned4X(action));
    if (isPlayed) return;

    LogWarning("the action \"{}\" cannot be played", action.actionString);
    lastAction = actionBefore;
    countDownType = countDownBefore;
    isPlayingAction_ = false;
    PlayMissingActions();
    // What the server sent in its place may be all that comes, with no countdown left to notice that.
    if (!isRejoin) AfterUnplayableAction();
}

bool GameBoardSFSController::PlayRolled(const MyAction& action) {
    const auto roll = rules::RollActionString::ParseRelay(action.actionString);
    if (!roll || !SeatAt(roll->seat) || !SeatAt(roll->nextSeat) || !IsDieFace(roll->number)) return false;

    GameBoardController& board = *gameBoardController;
    const bool isMine = roll->seat == gameUtil->MyIndex();
    board.CheckCurrentPlayer(roll->seat);
    board.isThisRoundRollDice = false;
    if (roll->bet > 0) targetBetRatio = rules::BoundBetRatio(roll->bet);
    // Also for my own seat, whose roll may be a replay or a helper's.
    board.ShowDiceAt(roll->number);
    if (!isMine) board.PlayDiceRollSF();

    if (roll->isThirdSix) {
        lastToRollDiceServerTime = action.timePassed;
        board.targetPlayerIndex = roll->nextSeat;
        // A seat that keeps the turn moves with its six once the penalty has sent its planes home.
        board.Rolled3Six(/*keepsTurn=*/roll->nextSeat == roll->seat);
        return true;
    }
    if (roll->number == rules::kBonusNumber) board.RolledSix();
    if (roll->nextSeat != roll->seat) {
        lastToRollDiceServerTime = action.timePassed;
        StartRoutine(SwitchPlayerWithDelay(roll->nextSeat));
        return true;
    }
    LetRollerMove(action.timePassed);
    return true;
}

void GameBoardSFSController::MoveAfterPenalty() { LetRollerMove(lastToRollDiceServerTime); }

void GameBoardSFSController::LetRollerMove(int serverTimePassed) {
    GameBoardController& board = *gameBoardController;
    const bool isMine = board.currentPlayer->index == gameUtil->MyIndex();
    if (isMine) board.AfterRolled(/*mayChoosePlane=*/true);
    AddAction();
    StartWaitingPlaneSelectionCountDown(serverTimePassed);
    if (!isMine && board.currentPlayer->isDisconnected) board.HelpToMovePlane(*board.currentPlayer);
}

Routine GameBoardSFSController::SwitchPlayerWithDelay(int playerIndex) {
    co_await Seconds(GameUtil::SwitchPlayerDelayTime);
    if (stage_ == Stage::Playing) gameBoardController->SwitchPlayer(playerIndex, /*countAction=*/true);
}

bool GameBoardSFSController::PlayPlaneSelection(const MyAction& action) {
    const auto move = rules::MoveActionString::ParseRelay(action.actionString);
    const Player* mover = move ? SeatAt(move->seat) : nullptr;
    if (!mover || !SeatAt(move->nextSeat) || !IsDieFace(move->number) ||
        move->plane >= std::ssize(mover->planes) || mover->planes[move->plane]->hasReachedDestination) {
        return false;
    }

    gameBoardController->CheckCurrentPlayer(move->seat);
    lastToRollDiceServerTime = action.timePassed;
    gameBoardController->MovePlaneSpecified(move->plane, move->number, move->hasBonusRoll, move->nextSeat);
    return true;
}

void GameBoardSFSController::UpdateRoundCount() {
    if (roundRemainToShowDrawResignButtons >= 0) {
        OnlineSaveUtil::SaveValue(OnlineSaveUtil::RoundRemainToShowButtons,
                                  --roundRemainToShowDrawResignButtons);
    }
    if (roundRemainToShowDrawResignButtons > 0) return;
    playerInfoController->RefreshMyDrawResignButtons(gameUtil->GetMyColour(), gameBoardController->isMyTurn);
}

void GameBoardSFSController::OnHelpToPlay(const net::Object& params) {
    Player* seat = SeatAt(params.GetInt(ServerConstants::PLAYER_INDEX, -1));
    if (!seat) return;
    seat->isDisconnected = true;
    playerInfoController->ShowAutoPlayMark(seat->colour);

    // A board that is behind would answer for a turn that is over. The server asks again.
    GameBoardController& board = *gameBoardController;
    if (isRejoin || IsBoardBusy() || seat != board.currentPlayer) return;
    // Asked again for a turn that this board has played for: what the server made of it was lost on its way
    // here, or this board is out of step, and another answer would be refused as the last one was.
    if (helpedAt_ == actionID) return AskWhereMatchStands();
    if (board.isThisRoundRollDice) {
        board.HelpToRoll(*seat);
    } else {
        board.HelpToMovePlane(*seat);
    }
}

void GameBoardSFSController::OnStateChange(const net::Object& params) {
    Player* seat = SeatAt(params.GetInt(ServerConstants::PLAYER_INDEX, -1));
    if (!seat) return;
    seat->isDisconnected = params.GetBool(ServerKeys::kIsDisconnected);
    if (seat->isDisconnected) {
        playerInfoController->ShowAutoPlayMark(seat->colour);
    } else {
        HideAutoPlayMark(*seat);
    }
}

void GameBoardSFSController::HideAutoPlayMark(const Player& player) {
    if (!isAutoPlaying) playerInfoController->HideAutoPlayMark(player.colour);
}

}  // namespace hangars

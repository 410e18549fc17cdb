// Telling the server of the actions made on this device. None takes effect before its relay arrives.
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "net/Client.h"
#include "rules/ActionStrings.h"
#include "rules/ServerConstants.h"

namespace hangars {

using rules::ServerConstants;
using rules::ServerKeys;

// Packs what happened on this device into requests for the room's server. Rolls, plane choices,
// the end of the match and resignations are built by their own methods and meet in Report, which
// keeps the message in lastMessage and sends it through SendToServer. After a report for the own
// seat the board waits for the server's feedback; after one for a helped seat it waits for that
// turn instead. A plane choice also leaves isAutoMoveOnCountdownEnded behind for the next roll to
// consume. SendToServer stops the alive countdown first, then sends nothing unless the client is
// in a room.
void GameBoardSFSController::SendToServer(std::string_view command, net::Object parameters) {
    CancelTellServerAliveCountdown();
    if (!gameUtil->sfsRoom || !smartFox || !smartFox->IsInRoom()) return;
    smartFox->SendExtensionRequest(command, std::move(parameters), gameUtil->sfsRoom.get());
}

void GameBoardSFSController::SendToMatch(std::string_view code, net::Object parameters) {
    SendToServer(ServerConstants::ACT_GAME + std::string(code), std::move(parameters));
}

// Only a report for my own seat waits for its echo: of several helpers, the server hears the first.
void GameBoardSFSController::Report(std::string_view code, const std::string& action, net::Object parameters,
                                    bool isMine) {
    // Returning here leaves lastMessage and requestActionStr untouched, so a call that comes
    // outside play cannot replace the action kept for sending again.
    if (stage_ != Stage::Playing) return;
    parameters.PutString(ServerKeys::kActionString, action).PutInt(ServerKeys::kActionId, actionID);
    lastMessage.SetMessage(ServerConstants::ACT_GAME + std::string(code), std::move(parameters),
                           /*_refreshSendTime=*/code != ServerConstants::RESIGN);
    // The stored message is passed on without std::move, because lastMessage must still hold it
    // for a second sending.
    SendToServer(lastMessage.command, lastMessage.messageObj);
    if (!isMine) return WaitForHelpedTurn();
    requestActionStr = action;
    StartWaitServerFeedback(/*checkIfNeedResend=*/true);
}

void GameBoardSFSController::TellServerRolled(const Player& player, int rolledNumber, bool switchPlayer,
                                              bool rolled3Six, bool isCountDownEnded, bool isHelpToPlay) {
    net::Object parameters;
    // Once warned, a player who still chooses the planes is not counted as idle.
    const bool leftMoveToo = std::exchange(isAutoMoveOnCountdownEnded, false);
    // The flag was cleared just above whatever the result here, so one automatic move weighs on
    // one roll at most. With the warning showing, a roll that timed out after a plane chosen by
    // hand is not marked; after a plane that timed out too, it is.
    if (isCountDownEnded && (leftMoveToo || !playerInfoController->IsShowingCountDownEndedChanceLeft())) {
        parameters.PutBool(ServerKeys::kIsCountDownEnded, true);
    }
    if (isHelpToPlay) parameters.PutBool(ServerKeys::kIsHelpToPlay, true);
    // CountBet marks the ratio as used, so it must be called once for a roll and its result shared
    // by the parameters and the action string.
    const int bet = CountBet(rolledNumber);
    if (bet > 0) parameters.PutInt(ServerKeys::kBet, bet);
    parameters.PutBool(ServerKeys::kSwitchPlayer, switchPlayer);

    const rules::RollActionString roll{
        .seat = player.index, .number = rolledNumber, .isThirdSix = rolled3Six, .bet = bet};
    Report(ServerConstants::ROLLED, roll.ToReport(), std::move(parameters),
           /*isMine=*/player.index == gameUtil->MyIndex());
}

// In a ratio zone the first roll of each of the first two seats multiplies the stake.
int GameBoardSFSController::CountBet(int rolledNumber) {
    if (gameUtil->MyIndex() > 1) hasRatioCounted = true;
    // The exchange runs only in a ratio zone and lets one roll through. With a betRatio of 2, a
    // first roll of 5 gives 10, and later rolls give 0, which the caller leaves out of the
    // parameters.
    if (!IsRatioZone() || std::exchange(hasRatioCounted, true)) return 0;
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::HasRatioCount, true);
    return rolledNumber * betRatio;
}

void GameBoardSFSController::TellServerPlaneSelected(const PlaneController& planeController, int playerIndex,
                                                     int rolledNumber, bool gotRollBonus,
                                                     bool isCountDownEnded) {
    // The server is further on than the board, so this choice has been made or is no longer wanted.
    if (isRejoin || IsBoardBusy()) return;

    const bool isMine = playerIndex == gameUtil->MyIndex();
    const rules::MoveActionString move{.seat = playerIndex,
                                       .number = rolledNumber,
                                       .plane = planeController.index,
                                       .hasBonusRoll = gotRollBonus};
    Report(ServerConstants::PLANE_SELECTED, move.ToReport(),
           net::Object().PutBool(ServerKeys::kGotRollBonus, gotRollBonus), isMine);
    // The countdown, the automatic move and the warning concern only the own turn, so a helped
    // seat stops here.
    if (!isMine) return;

    EndWaitingPlaneSelectionCountDown();
    isAutoMoveOnCountdownEnded = isCountDownEnded;
    if (!isCountDownEnded) playerInfoController->HideCountDownEndedChanceLeft(/*bySetTransparency=*/true);
}

void GameBoardSFSController::TellServerGameEnded(const Seats& finishedPlayers) {
    if (finishedPlayers.empty()) return;
    isAutoPlaying = false;
    std::vector<int> order;
    // The order of finishing is kept: seats 2 and 0 in that order become {2, 0}, both in the
    // action string and in the array.
    for (const auto& player : finishedPlayers) order.push_back(player->index);
    Report(ServerConstants::GAME_ENDED, rules::EndActionString::ToReport(gameUtil->MyIndex(), order),
           net::Object().PutIntArray(ServerKeys::kFinishedPlayers, order), /*isMine=*/true);
}

void GameBoardSFSController::TellServerToResign() {
    const int mySeat = gameUtil->MyIndex();
    // With four players only the leaving seat is named. With two, the opponent is the winner, so
    // the report carries that seat and ID as well.
    if (IsFourPlayer()) {
        return Report(ServerConstants::RESIGN, rules::Resign4XActionString{.seat = mySeat}.ToReport(), {},
                      /*isMine=*/true);
    }
    const Player& opponent = *SeatAt(gameBoardController->GetOpponentIndexFor2PMode());
    Report(ServerConstants::RESIGN, rules::ResignActionString{mySeat, opponent.index}.ToReport(),
           net::Object()
               .PutInt(ServerKeys::kWinnerIndex, opponent.index)
               .PutString(ServerKeys::kWinnerId, opponent.id),
           /*isMine=*/true);
}

}  // namespace hangars

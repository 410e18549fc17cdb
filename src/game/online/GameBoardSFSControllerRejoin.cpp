// Saving what a rejoin needs, and taking a match up again from the save and the actions that were missed.
#include <algorithm>

#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/GameBoardController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "net/Room.h"
#include "rules/ActionStrings.h"
#include "rules/Bounds.h"
#include "rules/MatchBoard.h"
#include "rules/ServerConstants.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;
using Save = OnlineSaveUtil;

// While this call is pending, an answer to the rejoin is still awaited; HandleGetRejoinData tests
// for it by this name.
constexpr const char* kReplyWatch = "GameEndedOnRejoin";
constexpr float kReplySeconds = 15;

// One value of each seat, in seat order.
template <class T, class Read>
std::vector<T> Column(const GameBoardSFSController::Seats& seats, Read read) {
    std::vector<T> values;
    // std::invoke accepts a pointer to a field, such as &Player::id, as well as one to a method,
    // such as &Player::GetRecrodSaveString. The cast turns states into the integers that the save
    // holds.
    for (const auto& seat : seats) values.push_back(static_cast<T>(std::invoke(read, *seat)));
    return values;
}

std::optional<rules::RollActionString> AsRoll(std::string_view action) {
    if (rules::KindOf(action) != rules::ActionKind::Roll) return std::nullopt;
    return rules::RollActionString::ParseRelay(action);
}

}  // namespace

// Each list has one entry for each seat, in the same order, and LoadSeats refuses the save if
// their lengths differ. A list added here has to be read and checked there too.
void GameBoardSFSController::SaveDataForRejoinOnStartGame() {
    if (!gameUtil->sfsRoom) return;
    Save::SaveValue(Save::ServerRoomID, gameUtil->sfsRoom->id);
    Save::SaveValue(Save::ServerGroupID, gameUtil->sfsRoom->groupId);
    Save::SaveValue(Save::LastGameType, static_cast<int>(gameUtil->gameType));
    Save::SaveValue(Save::LastActionTime, FormatTime(LocalNow()));

    const Seats& seats = gameBoardController->players;
    // LoadSeats must read the ids with the same kEncrypted flag.
    Save::SaveStringArray(Save::PlayerIDs, Column<std::string>(seats, &Player::id), kEncrypted);
    Save::SaveStringArray(Save::PlayerNicknames, Column<std::string>(seats, &Player::nickname));
    Save::SaveStringArray(Save::PlayerPhotoIds, Column<std::string>(seats, &Player::photoId));
    Save::SaveIntArray(Save::PlayerVersions, Column<int>(seats, &Player::version));
    Save::SaveStringArray(Save::PlayerRecords, Column<std::string>(seats, &Player::GetRecrodSaveString));
    SavePlayerCoins();
    Save::SaveIntArray(Save::PlayerColours, Column<int>(seats, &Player::colour));
    SavePlayerStates();
    SaveCurrentRoomGroupData();

    // Nothing of the match before may be left.
    Save::SaveValue(Save::BetRatio, betRatio);
    Save::SaveValue(Save::DrawRequestTimesRemain, drawRequestTimesRemain);
    Save::SaveValue(Save::RoundRemainToShowButtons, roundRemainToShowDrawResignButtons);
    Save::SaveValue(Save::Rolled6Count, 0);
    Save::SaveValue(Save::LastActionID, actionID);
    Save::SaveValue(Save::LastAction, lastAction);
    Save::SaveValue(Save::HasRatioCount, hasRatioCounted);
}

// The value is written even when there is no group, so that the group of an earlier match is not
// restored with this one.
void GameBoardSFSController::SaveCurrentRoomGroupData() {
    const RoomGroup* group = gameUtil->currentRoomGroup.get();
    Save::SaveValue(Save::RoomGroup, group ? group->ToSaveString() : "");
}

void GameBoardSFSController::SavePlayerCoins() {
    Save::SaveLongArray(Save::PlayerCoins,
                        Column<std::int64_t>(gameBoardController->players, &Player::coins));
}

void GameBoardSFSController::SavePlayerStates() {
    Save::SaveIntArray(Save::PlayerStates,
                       Column<int>(gameBoardController->players, &Player::PlayerGameState));
}

// Only the action number and the room group are read now. The seats and planes wait for
// HandleGetRejoinData, since the server may answer that there is no match to restore.
void GameBoardSFSController::RejoinGame() {
    actionID = Save::GetInt(Save::LastActionID, 0);
    GetRejoinData(actionID);
    RestoreRoomGroupData();
}

void GameBoardSFSController::GetRejoinData(int lastActionID) {
    SendToMatch(ServerConstants::GET_REJOIN_DATA,
                net::Object().PutInt(ServerKeys::kLastActionId, lastActionID));
    // Silence counts as the end of the match: without an answer in 15 seconds the rejoin is given
    // up.
    Invoke(kReplyWatch, kReplySeconds, [this] { GameEndedOnRejoin(); });
}

void GameBoardSFSController::RestoreRoomGroupData() {
    const std::string group = Save::GetString(Save::RoomGroup);
    if (group.empty()) return;
    gameUtil->currentRoomGroup = std::make_shared<RoomGroup>(group, ui::Localization::Get().Language());
}

// The same reply serves two questions: a board in play that asked where the match stands passes it
// to OnMatchStanding, and a rejoining one rebuilds itself from the save here.
void GameBoardSFSController::HandleGetRejoinData(const net::Object& reply) {
    if (!isRejoin) return OnMatchStanding(reply);
    // An answer that comes after the wait has run out, or a second one, is dropped.
    if (!IsInvoking(kReplyWatch)) return;
    CancelInvoke(kReplyWatch);
    AfterReceivingOpponentMsg();
    AfterReceivingServerFeedback();

    const std::vector<std::string>& missed = reply.GetStringArray(ServerKeys::kMissedActions);
    const std::vector<int>& times = reply.GetIntArray(ServerKeys::kMissedTimes);
    // The save is tried last, so a reply that is of no use leaves the seats untouched. A reply
    // without the seconds passed means that there is no match to go on with, and each missed
    // action needs its time.
    if (!reply.ContainsKey(ServerKeys::kSecondsPassed) || times.size() < missed.size() ||
        !RestoreBoardFromSave()) {
        return GameEndedOnRejoin();
    }
    // The start is set back from the local clock: if 100 seconds have passed, it lies 100 seconds
    // before now. StartTurnCountDown measures the lag of this board from it.
    gameStartTime = LocalNow() - rules::BoundSeconds(reply.GetInt(ServerKeys::kSecondsPassed));
    lastAction = Save::GetString(Save::LastAction);
    // Reads lastAction, so it has to come after the line above.
    RestoreRolledData();
    if (missed.empty()) {
        if (!SeatAt(reply.GetInt(ServerConstants::PLAYER_INDEX))) return GameEndedOnRejoin();
        return RejoinNoMissRound(reply);
    }

    for (std::size_t i = 0; i < missed.size(); ++i) {
        AddToActionQueue({missed[i], rules::BoundSeconds(times[i])}, /*isInRejoinProcess=*/false);
    }
    // Relays held back during the rejoin may repeat what the reply brought, so they are compared
    // once the whole reply is in the queue.
    CheckDuplicatedActionDuringRejoin();
    PlayMissingActions();
}

// Returns false when the save cannot give a full board, and the caller then ends the rejoin. The
// coins of the login are fetched before SeatPlayers and put back after it, so that the saved
// amount does not replace them.
bool GameBoardSFSController::RestoreBoardFromSave() {
    // The login knows of purchases and rewards that the save does not.
    const std::shared_ptr<Player> signedIn = gameUtil->me;
    if (!SeatPlayers(LoadSeats())) return false;
    if (signedIn) gameUtil->me->coins = signedIn->coins;

    RotateBoard();
    ShowSeatPanels();
    // The planes must exist before the loop, because ShowSeatAsGone goes through the planes of a
    // seat that is out.
    gameBoardController->RestorePlanes();
    for (const auto& seat : gameBoardController->players) {
        if (seat->planes.empty()) return false;
        if (seat->PlayerGameState != E_PlayerState::Playing) ShowSeatAsGone(*seat);
    }
    RestoreCounters();
    return true;
}

// Gives no seats at all when a list is missing, differs in length from the ids or holds an unknown
// state: four ids with three colours are refused whole. The states are looked at only after
// areWhole has found every list present.
GameBoardSFSController::Seats GameBoardSFSController::LoadSeats() {
    const auto ids = Save::GetStringArray(Save::PlayerIDs, kEncrypted);
    const auto nicknames = Save::GetStringArray(Save::PlayerNicknames);
    const auto photoIds = Save::GetStringArray(Save::PlayerPhotoIds);
    const auto versions = Save::GetIntArray(Save::PlayerVersions);
    const auto records = Save::GetStringArray(Save::PlayerRecords);
    const auto coins = Save::GetLongArray(Save::PlayerCoins);
    const auto colours = Save::GetIntArray(Save::PlayerColours);
    const auto states = Save::GetIntArray(Save::PlayerStates);
    const auto areWhole = [&ids](const auto&... columns) {
        return ids && ((columns && columns->size() == ids->size()) && ...);
    };
    if (!areWhole(nicknames, photoIds, versions, records, coins, colours, states) ||
        !std::all_of(states->begin(), states->end(), IsPlayerState)) {
        return {};
    }

    Seats seats;
    for (int i = 0; i < std::ssize(*ids); ++i) {
        const auto seat =
            std::make_shared<Player>(i, (*ids)[i], (*nicknames)[i], (*photoIds)[i], (*versions)[i]);
        seat->RestoreRecrodsFromSaveString((*records)[i]);
        // The saved amount is brought into bounds before it is used, as the bet ratio is in
        // RestoreCounters.
        seat->coins = rules::BoundCoins((*coins)[i]);
        seat->PlayerGameState = static_cast<E_PlayerState>((*states)[i]);
        seats.push_back(seat);
    }
    return seats;
}

void GameBoardSFSController::RestoreCounters() {
    // Both ratios get the same value, so no change of the ratio is left under way.
    betRatio = targetBetRatio = rules::BoundBetRatio(Save::GetInt(Save::BetRatio, 1));
    lblBetRatio->SetText(IsRatioZone() ? GetBetRatioString() : "");
    hasRatioCounted = Save::GetBool(Save::HasRatioCount, false);
    drawRequestTimesRemain = Save::GetInt(Save::DrawRequestTimesRemain, 0);
    roundRemainToShowDrawResignButtons = Save::GetInt(Save::RoundRemainToShowButtons, kRoundsBeforeButtons);
}

void GameBoardSFSController::RestoreRolledData() {
    const auto roll = AsRoll(lastAction);
    if (!roll || roll->number < 1) return;
    gameBoardController->ShowDiceAt(roll->number);
    // A third six shows the bonus number too but earns no bonus.
    gameBoardController->gotRollBonus = roll->number == rules::kBonusNumber && !roll->isThirdSix;
}

// With nothing missed, the last saved action tells what the turn is waiting for. If seat 2 rolled
// and nextSeat is 2, a plane has still to be moved; if nextSeat is 3, the move is over and seat 3
// is to roll.
void GameBoardSFSController::RejoinNoMissRound(const net::Object& reply) {
    GameBoardController& board = *gameBoardController;
    board.RefreshCurrentPlayer(reply.GetInt(ServerConstants::PLAYER_INDEX));
    board.status = GameStatus::Playing;

    const auto roll = AsRoll(lastAction);
    const bool isPlaneToMove = roll && roll->nextSeat == roll->seat;
    board.isThisRoundRollDice = !isPlaneToMove;

    // With 100 seconds passed in the match and 92 here, the lag is 8; 5 are tolerated, so the turn
    // is shortened by 3 seconds.
    const int serverTime = rules::BoundSeconds(reply.GetInt(ServerConstants::TIME_PASSED));
    if (!board.isMyTurn) {
        // Another seat's roll stays on the die, also when the turn has passed on to a third.
        if (!roll || roll->seat == gameUtil->MyIndex()) board.ResetDiceToRoll();
    } else if (isPlaneToMove) {
        board.AfterRolled(/*mayChoosePlane=*/true);
        StartWaitingPlaneSelectionCountDown(serverTime);
    } else {
        board.EnableDiceRoll();
        // StartWaitingRollDiceCountDown takes the time from this field and not as an argument.
        lastToRollDiceServerTime = serverTime;
        StartWaitingRollDiceCountDown();
    }
    // Update leaves the clock alone while isRejoin is set, so the countdown started above begins
    // to run only after this.
    EndRejoin();
}

void GameBoardSFSController::CheckDuplicatedActionDuringRejoin() {
    // The last element of an empty queue must not be read.
    if (actionQueue.empty()) return;
    // The times decide: if the last missed action has time 40, held relays of 38 and 40 are
    // dropped and one of 41 stays.
    std::erase_if(
        actionQueueDuringGettingRejoinData,
        [last = actionQueue.back().timePassed](const MyAction& action) { return action.timePassed <= last; });
}

void GameBoardSFSController::AddActionsDuringRejoin() {
    // The held list is emptied before its actions are queued, so a second call does not queue them
    // again.
    for (MyAction& action : std::exchange(actionQueueDuringGettingRejoinData, {})) {
        AddToActionQueue(std::move(action), /*isInRejoinProcess=*/false);
    }
    PlayMissingActions();
}

// Also called by EndGame when the match ends during the rejoin. Once isRejoin is false, a later
// reply with rejoin data goes to OnMatchStanding.
void GameBoardSFSController::EndRejoin() {
    gameUtil->isRejoin = isRejoin = false;
    guiGate->HideGate(/*isImmediately=*/false);
    GameBoardController& board = *gameBoardController;
    // The zoom and the indicator below read isMyTurn, so it is refreshed first.
    board.RefreshIsMyTurn();
    board.readyZoom = board.isMyTurn && board.canZoom;
    playerInfoController->RefreshPlayerIndicator(board.isMyTurn);
}

// Reached by silence, by a reply that cannot be used and by a save that cannot be restored. The
// save is cleared before leaving, so that it does not lead back to this match.
void GameBoardSFSController::GameEndedOnRejoin() {
    gameUtil->CleanRejoinData();
    QuitWithMessage("game_ended");
}

}  // namespace hangars

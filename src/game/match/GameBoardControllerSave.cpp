// Saving a game as it goes, and taking it up again. All that one frame saves is stored together or not at
// all.
#include "engine/Log.h"
#include "game/entity/BomberLand.h"
#include "game/entity/MapBase.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/Die.h"

namespace hangars {
namespace {

using Save = LocalSaveUtil;

// Stored for a seat whose rank is not positive: a rank of -1 is saved as 9, while a rank of 2 is
// saved as 2.
constexpr int kNoRank = 9;
constexpr int kDefaultTakeOffType = 3;

// A missing or short array yields false or 0 instead of an out-of-range read. With four colours
// but three entries in the human array, the fourth seat comes back as a computer.
template <class T>
T EntryOf(const std::optional<std::vector<T>>& values, std::size_t index) {
    return values && index < values->size() ? (*values)[index] : T{};
}

// A plane on the way must be off its home land, and a plane that is not on the way must be on it.
// Either mismatch makes the seat unplayable.
bool IsWhereItsStateSays(const PlaneController* plane) {
    return plane->IsOnTheWay() != (plane->currentLandIndex == plane->homeLandIndex);
}

// The finished flag is saved apart from the planes, so the two are compared here: a seat marked as
// finished with one plane still short of the end is rejected, and so is one with all planes
// finished but no mark.
bool IsWhole(const Player& seat) {
    return seat.planes.size() == rules::kPlanesPerColour &&
           std::all_of(seat.planes.begin(), seat.planes.end(), IsWhereItsStateSays) &&
           seat.isFinished == (seat.GetFinishedPlaneCount() == rules::kPlanesPerColour);
}

}  // namespace

// The arrays run parallel, with one entry for each seat in the order of players. RestoreSeats
// matches them by position, so they have to be written from the same order.
void GameBoardController::SaveInitialBoardForLocalGame() {
    Save::SaveValue(Save::HaveSave, true);
    Save::SaveValue(Save::LastAction, "");
    std::vector<bool> humans;
    std::vector<int> colours;
    for (const auto& player : players) {
        humans.push_back(player->isHuman);
        colours.push_back(static_cast<int>(player->colour));
    }
    Save::SaveBoolArray(Save::IsHumanArr, std::move(humans));
    Save::SaveIntArray(Save::ColourArr, std::move(colours));
    SaveRanks();
}

void GameBoardController::SaveRanks() {
    std::vector<bool> finished;
    std::vector<int> ranks;
    for (const auto& player : players) {
        finished.push_back(player->isFinished);
        ranks.push_back(player->rank > 0 ? player->rank : kNoRank);
    }
    Save::SaveBoolArray(Save::IsFinishedArr, std::move(finished));
    Save::SaveIntArray(Save::RankArr, std::move(ranks));
}

// The count of sixes goes back to 0 with the first planes, because a restored game reads it from
// the same key.
void GameBoardController::SaveInitialPlanes() {
    UpdatePlaneStatusSaveData();
    for (const auto& player : players) player->UpdatePlanePositionSaveData(isOnline);
    if (isOnline) {
        OnlineSaveUtil::SaveValue(OnlineSaveUtil::Rolled6Count, 0);
    } else {
        Save::SaveValue(Save::Rolled6Count, 0);
    }
}

// A roll that leaves a plane to choose is saved at once, so a continued game shows the same number
// again instead of rolling anew.
void GameBoardController::SetLocalRolledActionStr(int number, bool switchPlayer, bool rolled3Six) {
    lastLocalGameAction = {.kind = LocalAction::Kind::Roll,
                           .seat = currentPlayer->index,
                           .number = number,
                           .rolled3Six = rolled3Six,
                           .switchPlayer = switchPlayer};
    // A roll that cannot move is saved when the turn passes.
    if (rolled3Six || !switchPlayer) SaveLastLocalGameAction();
}

// It is saved when the move is over. Until then a continued game plays the roll again.
void GameBoardController::SetMovePlaneLocalAction() {
    lastLocalGameAction = {
        .kind = LocalAction::Kind::Move, .seat = currentPlayer->index, .gotRollBonus = gotRollBonus};
}

// Steps are credited to the seat in the action, not to the current one. Taking them with an
// exchange keeps a second save from counting them twice: 5 pending steps are added once and 0
// remain. Without an action they stay pending.
void GameBoardController::SaveLastLocalGameAction() {
    Save::SaveValue(Save::LastAction, lastLocalGameAction.ToString());
    if (stepsToAdd == 0 || lastLocalGameAction.kind == LocalAction::Kind::None) return;
    gameUtil->matchRecord->UpdateTotalSteps(lastLocalGameAction.seat, std::exchange(stepsToAdd, 0));
}

void GameBoardController::UpdatePlanePositionSaveData() {
    for (const auto& player : players) player->UpdatePlanePositionSaveData(isOnline);
    // Positions are written on each call, but the plane status only when something has raised the
    // flag, which is lowered here.
    if (std::exchange(gameUtil->needUpdatePlaneSavedState, false)) UpdatePlaneStatusSaveData();
    if (gameUtil->isDangerZoneEnable && !map->bomberLands.empty()) {
        Save::SaveValue(Save::DangerZoneProgress, map->bomberLands.front()->counter);
    }
}

void GameBoardController::UpdatePlaneStatusSaveData() {
    for (const auto& player : players) player->UpdatePlaneSaveData(isOnline);
}

// Only an online game reads its count of sixes here. A local one reads it in
// RestoreLastLocalAction.
void GameBoardController::RestorePlanes() {
    if (isOnline) {
        map->InitLands();
        rolled6Count = OnlineSaveUtil::GetInt(OnlineSaveUtil::Rolled6Count, 0);
    }
    for (const auto& player : players)
        player->RestorePlanes(this, *map, planePrefabs, player->index, isOnline);
}

// The order matters: seats are built before their planes, and both before AreSeatsPlayable judges
// them. The acting seat is then made current, because CanTakeUp asks currentPlayer whether it can
// go on. A save that fails a check goes to RefuseSave before any turn starts.
void GameBoardController::RestoreLocalGame() {
    RestoreSettings();
    RestoreSeats();
    RestorePlanes();
    ShowBoardPicture();

    const std::optional<LocalAction> action = LocalAction::Parse(Save::GetString(Save::LastAction));
    if (!action || !AreSeatsPlayable()) return RefuseSave();
    lastLocalGameAction = *action;
    RefreshCurrentPlayer(0);
    bool isActorSeated = action->kind == LocalAction::Kind::None;
    for (int seat = 0; seat < std::ssize(players); ++seat) {
        // The saved seat is compared with each player's index, not used as a position in players.
        // If two seats have the indexes 0 and 2, a saved 2 selects position 1. An action by a seat
        // that is not in the game is refused.
        if (action->kind != LocalAction::Kind::None && players[seat]->index == action->seat) {
            RefreshCurrentPlayer(seat);
            isActorSeated = true;
        }
    }
    if (!isActorSeated || !CanTakeUp(*action)) return RefuseSave();

    ShowHideTopControls();
    RestoreLastLocalAction();
    readyZoom = canZoom;
}

// A key that was never saved falls back to take-off type 3, no stacking, no unlimited sixes and
// zoom enabled. Stacking is read for the current map, the others for all maps.
void GameBoardController::RestoreSettings() {
    gameUtil->SetTakeOffNumbers(Save::GetInt(Save::TakeOffType, kDefaultTakeOffType));
    gameUtil->isStackMode = Save::GetBool(Save::GetMapSaveString(Save::CanStack, mapId), false);
    gameUtil->isUnlimited6 = Save::GetBool(Save::Unlimited6, false);
    canZoom = Save::GetBool(Save::EnabledZoom, true);
}

void GameBoardController::RestoreSeats() {
    const auto humans = Save::GetBoolArray(Save::IsHumanArr);
    const auto finished = Save::GetBoolArray(Save::IsFinishedArr);
    const auto ranks = Save::GetIntArray(Save::RankArr);

    players.clear();
    // The colour array decides how many seats there are. The other arrays only fill them in.
    for (const int colour : Save::GetIntArray(Save::ColourArr).value_or(std::vector<int>{})) {
        const std::size_t seat = players.size();
        auto player = std::make_shared<Player>(static_cast<MyColour>(colour), EntryOf(humans, seat));
        player->isFinished = EntryOf(finished, seat);
        player->rank = EntryOf(ranks, seat);
        if (player->isFinished) finishedPlayers.push_back(player);
        players.push_back(std::move(player));
    }
    // Seats were collected in seating order, but finishedPlayers has to run by rank: finished
    // seats with ranks 2 and 1 change places.
    std::stable_sort(finishedPlayers.begin(), finishedPlayers.end(),
                     [](const auto& a, const auto& b) { return a->rank < b->rank; });
}

bool GameBoardController::AreSeatsPlayable() const {
    const auto isSound = [this](const std::shared_ptr<Player>& seat) {
        // The count includes the seat itself, so exactly 1 means that no other seat has its
        // colour.
        const auto sharesColour = [&](const auto& other) { return other->colour == seat->colour; };
        return IsWhole(*seat) && std::count_if(players.begin(), players.end(), sharesColour) == 1;
    };
    return std::all_of(players.begin(), players.end(), isSound) && !IsGameEnded();
}

// After a move with a bonus, or with no action at all, the seat must still have planes to play. A
// roll must lie within the dice in use, and one that does not end the turn must still allow a
// move.
bool GameBoardController::CanTakeUp(const LocalAction& action) const {
    if (action.kind != LocalAction::Kind::Roll) return action.EndsTurn() || !currentPlayer->isFinished;

    const int highest = HasSecondDie() ? 2 * rules::kDieFaces : rules::kDieFaces;
    return action.number >= 1 && action.number <= highest &&
           (action.EndsTurn() || currentPlayer->CanMove(action.number));
}

// The status is set to Ended and the save is removed before the dialog appears, so the game cannot
// be continued from it again. The dialog's button leads to the main menu.
void GameBoardController::RefuseSave() {
    LogWarning("the saved local game cannot be played");
    status = GameStatus::Ended;
    gameUtil->CleanLocalSave();
    dialogMessage->Show({.message = "save_unplayable", .onFirst = [this] { GoToMainMenuSceneWithGate(); }});
}

// With no action, or after a move that earned a bonus, the seat rolls afresh. After a move without
// one, the turn passes. A roll is shown on the dice and then carried on from where it stopped.
void GameBoardController::RestoreLastLocalAction() {
    const LocalAction action = lastLocalGameAction;
    const bool isRoll = action.kind == LocalAction::Kind::Roll;
    rolled6Count = Save::GetInt(Save::Rolled6Count, 0);
    if (!isRoll && !action.EndsTurn()) return BeginFirstTurn();

    isRollingDice = true;
    ResetDiceToRoll();
    changeDice3DColor(currentPlayer->colour);
    if (isRoll) ShowDiceAt(action.number);

    // Three sixes with no plane on the way have nothing to send back here, so they fall through to
    // the cases below.
    if (action.rolled3Six && HasPlaneOnTheWay()) {
        isMoving = true;
        currentPlayer->Roll3Six(/*needUpdateMatchRecord=*/false);
    } else if (action.EndsTurn()) {
        // The action is already in the save. Counting it again would store it and raise rollPlayed
        // a second time.
        StartRoutine(SwitchPlayerWithDelay(/*countAction=*/false));
    } else {
        // The text of a roll does not hold the bonus, so it is worked out again from the number. A
        // third six earns none.
        gotRollBonus = !action.rolled3Six && gameUtil->RolledSix(*currentPlayer, action.number);
        AfterRolled(true);
    }
}

}  // namespace hangars

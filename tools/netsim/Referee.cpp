/*
 * Holds every device of one match against the server and throws a DriverError at the first
 * disagreement or stall. Watch first records the server's board under its action count, then
 * checks each waking seat, either on its board or in the menu. Devices lag behind, so a board is
 * compared with the record of the same action and not with the server's present one. Once the
 * match is over everywhere, CompareResults checks records and coins.
 */
#include "Referee.h"

#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Room.h"
#include "server/match/Match.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

// A device may need to notice a dead connection, make a new one and replay two minutes of the match.
constexpr double kLongestClientStall = 75;
// The server may wait out a seat's two minutes away.
constexpr double kLongestServerStall = 150;
// The server needs a moment to learn that a device has given up on a start.
constexpr double kLongestWrongExit = 15;

}  // namespace

// All bots must already be in the same room, since the room and the ids are read from their games
// here. Seats keep the order of the bots, and Fail names players by that order.
Referee::Referee(TestServer& server, std::span<Bot* const> bots, Tally& tally)
    : server_(server), tally_(tally), lastAction_(server.UtcSeconds()) {
    for (Bot* bot : bots) {
        bot->game.Use();
        roomId_ = GameUtil::GetInstance().sfsRoom->id;
        seats_.push_back({.bot = bot, .id = GameUtil::GetInstance().myId, .lastProgress = lastAction_});
    }
}

void Referee::Excuse(const Bot& bot, double until) {
    hasFaults_ = true;
    for (Seat& seat : seats_) {
        // Progress is dated ahead, never back. A fault at second 100 that lasts 60 sets it to 160,
        // so the seat counts as stalled only after 235.
        if (seat.bot == &bot) seat.lastProgress = std::max(seat.lastProgress, until);
    }
}

void Referee::Watch(double now) {
    const server::Match* match = server_.FindMatch(roomId_);
    // Has to come before the seats, which rely on isOver_ and actionCount_ of this same frame.
    WatchServer(match, now);
    for (Seat& seat : seats_) {
        // A frozen or killed game is not judged at all, not even for stalling; Excuse covers the
        // time it is away.
        if (!seat.bot->IsAwake()) continue;
        if (GameBoardSFSController* driver = seat.bot->MatchDriver()) {
            WatchBoard(seat, *driver, now);
        } else {
            WatchMenu(seat, match, now);
        }
        if (now - seat.lastProgress > kLongestClientStall) Fail(seat, "has stalled");
    }
}

void Referee::WatchServer(const server::Match* match, double now) {
    isOver_ = !match || match->IsOver();
    // try_emplace succeeds only for a count not seen before, which is how a new action is noticed.
    // Old boards stay on record for devices that are still catching up.
    if (match && boards_.try_emplace(match->ActionCount(), match->Board()).second) {
        actionCount_ = match->ActionCount();
        lastAction_ = now;
        hasFinisher_ = match->Board().HasFinished(match->CurrentSeat());
    }
    if (!isOver_ && now - lastAction_ > kLongestServerStall)
        Fail(seats_.front(), "is in a match that has stalled");
}

void Referee::WatchBoard(Seat& seat, GameBoardSFSController& driver, double now) {
    // Another driver means that the device has entered the match anew, so its board is compared
    // afresh and its time at home forgotten. furthestAction stays: replaying old actions after a
    // rejoin is no progress.
    if (seat.driver != &driver) {
        seat.driver = &driver;
        seat.comparedAt.reset();
        seat.homeSince.reset();
        if (driver.isRejoin) tally_.Add(Count::Rejoins);
    }

    // Action ids start at 0, so with 41 actions on the server the last is 40. A device that has
    // reached it is waiting for the server and cannot be stalling.
    const bool isUpToDate = !isOver_ && !driver.isRejoin && driver.actionID == actionCount_ - 1;
    if (driver.actionID > seat.furthestAction || isUpToDate || seat.bot->SeesResult()) {
        seat.furthestAction = std::max(seat.furthestAction, driver.actionID);
        seat.lastProgress = std::max(seat.lastProgress, now);
    }

    const GameBoardController& board = *driver.gameBoardController;
    // Each action is looked at once per driver. While the players are not yet set up, comparedAt
    // stays as it is and the next frame tries again.
    if (seat.comparedAt == driver.actionID || board.players.empty()) return;
    seat.comparedAt = driver.actionID;
    // The next action may have begun in the same frame.
    if (!board.isMoving) CompareBoard(seat, driver);
}

void Referee::WatchMenu(Seat& seat, const server::Match* match, double now) {
    // Without a fault, a waking device outside the match scene is already a failure.
    if (!hasFaults_) Fail(seat, "left a match in which nothing had gone wrong");
    // One look a second is enough for limits of many seconds.
    if (now < seat.nextHomeCheck) return;
    seat.nextHomeCheck = now + 1;
    if (!seat.bot->IsHome()) return;

    seat.lastProgress = std::max(seat.lastProgress, now);
    if (!seat.homeSince) seat.homeSince = now;
    // isOver_ is also true when the match is gone, so testing it first keeps the null match from
    // being followed. The grace runs from the first sight of home: since second 200, a seat still
    // expected fails after 215.
    if (!isOver_ && !match->IsOut(*match->SeatOf(seat.id)) && now - *seat.homeSince > kLongestWrongExit) {
        Fail(seat, "has given up a match that is waiting for it");
    }
}

void Referee::CompareBoard(const Seat& seat, const GameBoardSFSController& driver) {
    // A room can close in the very frame of its last action.
    if (driver.actionID >= actionCount_ && !isOver_) Fail(seat, "is ahead of the server");
    // Of two actions within one frame, only the second has a board on record.
    const auto recorded = boards_.find(driver.actionID + 1);
    // Without a record there is nothing to hold the board against, and it does not count as
    // compared.
    if (recorded == boards_.end()) return;

    for (const auto& player : driver.gameBoardController->players) {
        for (const PlaneController* plane : player->planes) {
            // Looked up by the indices of player and plane, so the order in which a device lists
            // them does not matter.
            const rules::MatchBoard::Plane& expected = recorded->second.PlanesOf(player->index)[plane->index];
            const rules::MatchBoard::Plane shown{plane->currentLandIndex, plane->hasTakenOff,
                                                 plane->hasReachedDestination};
            // The planes of a seat that has left are not shown.
            if (shown == expected || player->PlayerGameState != E_PlayerState::Playing) continue;
            Fail(seat, fmt::format("has plane {} of seat {} on land {}, and the server on {}", plane->index,
                                   player->index, shown.land, expected.land));
        }
    }
    tally_.Add(Count::BoardsCompared);
}

bool Referee::IsOverEverywhere() {
    return isOver_ && std::all_of(seats_.begin(), seats_.end(), [](const Seat& seat) {
               // A seat is done when it shows the result or has been home since it last entered
               // the match. One sleeping device holds this back, as its game cannot be asked yet.
               return seat.bot->IsAwake() && (seat.bot->SeesResult() || seat.homeSince);
           });
}

void Referee::CompareResults() {
    const server::Match* match = server_.FindMatch(roomId_);
    for (const Seat& seat : seats_) {
        // A seat that went home has no result on screen to compare.
        if (!seat.bot->SeesResult()) continue;
        // Whoever left a four-player match early cannot know that all the others then abandoned it.
        if (seats_.size() > 2 && (!match || !match->HasResult()) && hasFaults_) continue;

        // PrefsUtil and GameUtil below read from whichever game is in use, so without this the
        // saves of another seat could be compared.
        seat.bot->game.Use();
        const server::Account account = *server_.accounts.Find(seat.id);
        const server::Record record{PrefsUtil::GetInt(PrefsUtil::WinCount, 0),
                                    PrefsUtil::GetInt(PrefsUtil::DrawCount, 0),
                                    PrefsUtil::GetInt(PrefsUtil::LoseCount, 0)};
        if (record != account.record) Fail(seat, "and the server disagree on the result");
        if (GameUtil::GetInstance().GetCoinsFromSave() != account.coins)
            Fail(seat, "has saved a wrong balance");
        // Checks the balances that this device shows for the whole table, beyond its own saved
        // one.
        for (const auto& player : seat.bot->game.Match().players) {
            const std::int64_t coins = server_.accounts.Find(player->id)->coins;
            if (player->coins == coins) continue;
            Fail(seat, fmt::format("gives seat {} {} coins, and the server {}", player->index, player->coins,
                                   coins));
        }
        tally_.Add(Count::ResultsCompared);
    }
}

// Never returns, and the checks count on that to stop at the first failure. The seat must be an
// element of seats_ and not a copy, because its number comes from its address.
void Referee::Fail(const Seat& seat, const std::string& what) const {
    Driver& game = seat.bot->game;
    // A killed game has no screen to read; the message then quotes an empty one.
    std::string screen = game.IsRunning() ? game.AllText() : "";
    std::replace(screen.begin(), screen.end(), '\n', '|');
    throw DriverError(fmt::format("player {} {} (its action {}, the server's {}) in front of \"{}\"",
                                  &seat - seats_.data(), what, seat.furthestAction, actionCount_ - 1,
                                  screen));
}

}  // namespace hangars

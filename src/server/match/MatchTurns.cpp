/*
 * Judges the reports of rolls and moves and advances the turn. A turn starts at Roll, goes on to
 * Move if a plane can use the number, and then returns to Roll, ends the match or passes to the
 * next seat. Both handlers change the board and turn before they relay the action, because the
 * relayed text names the seat that plays next, and then restart the wait with AwaitTurn.
 */
#include "rules/ServerConstants.h"
#include "server/Random.h"
#include "server/config/ServerSettings.h"
#include "server/match/Match.h"

namespace hangars::server {

using rules::ServerConstants;
using rules::ServerKeys;

// A missing id falls back to a value that cannot match, so it is refused. So is a report made
// before the latest action, such as the slower of two rolls for the same seat.
bool Match::IsInOrder(const net::Object& report) const {
    const int expected = ActionCount() + 1 - rules::kActionIdLead;
    return report.GetInt(ServerKeys::kActionId, /*fallback=*/expected - 1) == expected;
}

// The seat is the one played for and can differ from the sender only while that seat is away or
// silent. Matching it to the current turn also keeps a parsed seat number within range before it
// is used as an index.
bool Match::MayReport(const Seat& sender, int seat, Step step, const net::Object& report) const {
    return IsRunning() && seat == turn_.seat && step == turn_.step && IsInOrder(report) &&
           (sender.index == seat || IsBeingHelped());
}

void Match::OnRoll(Seat& sender, const net::Object& report) {
    std::optional<rules::RollActionString> roll =
        rules::RollActionString::ParseReport(report.GetString(ServerKeys::kActionString));
    if (!roll || roll->number < 1 || roll->number > rules::kDieFaces) return;
    if (!MayReport(sender, roll->seat, Step::Roll, report)) return;

    // A helper's die would hand another seat the helper's luck, so the server throws its own.
    const bool isHelped = sender.index != roll->seat;
    if (isHelped) roll->number = context_.random.Between(1, rules::kDieFaces);
    Bet(*roll);

    const int idleRollLimit = context_.settings.match.idleRollLimit;
    net::Object relay;
    if (!isHelped) {
        turn_.isSilent = false;
        // Counts rolls in a row that came from an expired countdown; one roll in time sets it back
        // to 0. With a limit of 3, the second such roll tells the clients that 1 chance is left.
        // Helped rolls leave the helper's count alone.
        sender.idleRolls = report.GetBool(ServerKeys::kIsCountDownEnded) ? sender.idleRolls + 1 : 0;
        if (sender.idleRolls > 0) relay.PutInt(ServerKeys::kChancesLeft, idleRollLimit - sender.idleRolls);
    } else {
        relay.PutBool(ServerKeys::kIsHelpToPlay, true);
    }

    PlayRoll(*roll);
    Relay(ServerConstants::ROLLED, roll->ToRelay(), std::move(relay));
    AwaitTurn();
    // The forfeit follows the relay, so the roll that caused it is sent before the action that
    // ends the seat's play.
    if (sender.idleRolls >= idleRollLimit) Forfeit(sender, rules::EndReason::NoMovement);
}

// The bet that a report carries is not taken, or a client could choose its multiplier: each seat's first
// roll, whoever threw it, multiplies the ratio.
void Match::Bet(rules::RollActionString& roll) {
    roll.bet = 0;
    Seat& roller = seats_[roll.seat];
    if (!stakes_.isRatioZone || roller.hasBet) return;
    roller.hasBet = true;
    // If the first rolls are 4 and 3, the ratio goes from 1 to 4 and then 12, and the second roll
    // carries a bet of 12.
    betRatio_ *= roll.number;
    roll.bet = betRatio_;
}

// The flags of a report are replaced, not checked: a helper can have lost count of the sixes.
void Match::PlayRoll(rules::RollActionString& roll) {
    if (roll.number == rules::kBonusNumber) ++turn_.sixes;
    roll.isThirdSix = turn_.sixes > rules::kSixesAllowed;
    if (roll.isThirdSix) board_.SendPlanesHome(roll.seat);

    // A roll that no plane can use ends the turn even if it is the bonus number.
    if (roll.isThirdSix || !board_.CanMove(roll.seat, roll.number)) {
        PassTurn();
    } else {
        turn_.step = Step::Move;
        turn_.number = roll.number;
    }
    roll.nextSeat = turn_.seat;
}

void Match::OnMove(Seat& sender, const net::Object& report) {
    std::optional<rules::MoveActionString> move =
        rules::MoveActionString::ParseReport(report.GetString(ServerKeys::kActionString));
    if (!move || !MayReport(sender, move->seat, Step::Move, report)) return;
    // The number must be the one the server accepted or threw, not one the report chooses.
    if (move->number != turn_.number || !board_.CanMove(move->seat, move->plane, move->number)) return;

    if (sender.index == move->seat) turn_.isSilent = false;
    board_.Move(move->seat, move->plane, move->number);
    move->hasBonusRoll = move->number == rules::kBonusNumber;
    // Finishing is tested before the bonus, so a player who finishes with the bonus number does
    // not roll again.
    if (board_.HasFinished(move->seat)) {
        turn_.step = Step::End;
    } else if (move->hasBonusRoll) {
        // Only the step changes, so the count of sixes goes on through the bonus rolls.
        turn_.step = Step::Roll;
    } else {
        PassTurn();
    }
    move->nextSeat = turn_.seat;
    Relay(ServerConstants::PLANE_SELECTED, move->ToRelay());
    AwaitTurn();
}

// Needs at least one seat in state Playing, or the loop would not end. With seat 3 to play and
// seat 0 out, the turn goes to seat 1. The new Turn also clears the sixes and the silence.
void Match::PassTurn() {
    int next = turn_.seat;
    do {
        next = (next + 1) % board_.SeatCount();
    } while (seats_[next].state != E_PlayerState::Playing);
    turn_ = {.seat = next};
}

}  // namespace hangars::server

/*
 * Brings a match to its end and has the coins settled. Reported wins and forfeits pass through
 * EndWith, which words the closing action, while a two-player resignation goes straight to Settle.
 * In a four-player match a leaver is first taken out by GoOut, and the match ends when one seat is
 * left. Settle stops the play, has the result stored in a job and announces it only afterwards;
 * Abandon ends the match with no result at all.
 */
#include <algorithm>

#include "rules/ServerConstants.h"
#include "rules/Settlement.h"
#include "server/accounts/Accounts.h"
#include "server/match/Match.h"

namespace hangars::server {
namespace {

using rules::EndReason;
using rules::ServerConstants;
using rules::ServerKeys;

constexpr Milliseconds kSettleRetry = 3 * kSecond;

// Holds for two-player matches only: seat 0 gives 1 and seat 1 gives 0, but seat 3 would give -2.
int OpponentOf(int seat) { return 1 - seat; }

// Outcomes and balances must be in the same seat order, since index i stands for one seat in both,
// and the changes are read back by that index. A single Draw makes the whole settlement a draw;
// Settle gives it to all seats or to none.
std::vector<SeatResult> ResultsOf(const std::vector<Outcome>& outcomes,
                                  const std::vector<std::int64_t>& balances, int coinsBase, int betRatio) {
    std::vector<rules::SettlementSeat> seats;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        seats.push_back({balances[i], outcomes[i] == Outcome::Win});
    const bool isDraw = std::find(outcomes.begin(), outcomes.end(), Outcome::Draw) != outcomes.end();
    const rules::Settlement settlement =
        isDraw ? rules::SettleDraw(seats, coinsBase) : rules::SettleWin(seats, coinsBase, betRatio);

    std::vector<SeatResult> results;
    for (std::size_t i = 0; i < outcomes.size(); ++i)
        results.push_back({outcomes[i], settlement.changes[i].amount});
    return results;
}

}  // namespace

// Only the winner can report its own win. A four-player match never waits for this report, because
// AwaitTurn ends it as soon as the step is End, so taking the opponent's seat is sound here.
void Match::OnEndReport(const Seat& sender, const net::Object& report) {
    const int winner = sender.index;
    if (!MayReport(sender, winner, Step::End, report)) return;
    // EndWith sends this very string, as the sender expects of its echo.
    if (report.GetString(ServerKeys::kActionString) !=
        rules::EndActionString::ToReport(winner, {winner, OpponentOf(winner)}))
        return;
    EndWith(winner, EndReason::Normal);
}

// Neither the turn nor the action id is checked, so a player can resign while another is to play.
// The text must name the sender's own seat. The announcement keeps its own copy of it, because it
// runs after this call has returned.
void Match::OnResignation(Seat& sender, const net::Object& report) {
    if (!IsRunning()) return;
    const std::string& action = report.GetString(ServerKeys::kActionString);
    const int winner = OpponentOf(sender.index);
    if (IsFourPlayer()) {
        if (action != rules::Resign4XActionString{.seat = sender.index}.ToReport()) return;
        GoOut(sender, E_PlayerState::Resigned, EndReason::Disconnected);
    } else if (action == rules::ResignActionString{sender.index, winner}.ToReport()) {
        Settle(winner, [this, action] { Relay(ServerConstants::RESIGN, action); });
    }
}

void Match::Forfeit(Seat& seat, EndReason reason) {
    if (IsFourPlayer()) return GoOut(seat, E_PlayerState::AutoExit, reason);
    EndWith(OpponentOf(seat.index), reason);
}

// The state has to change first: PassTurn skips seats that are not Playing, and States() must
// already show the leaver's new state.
void Match::GoOut(Seat& seat, E_PlayerState state, EndReason reason) {
    seat.state = state;
    seat.awayTimer.Stop();
    board_.SendPlanesHome(seat.index);
    // Whoever is to play starts the turn afresh, because that is what the clients do.
    if (turn_.seat == seat.index) PassTurn();
    // Keeps the seat but drops the step, the number and the count of sixes. If seat 2 had a 5 to
    // move when seat 0 left, seat 2 has to roll again.
    turn_ = {.seat = turn_.seat};
    Relay(ServerConstants::RESIGN4X, rules::Resign4XActionString{seat.index, turn_.seat, States()}.ToRelay());
    seat.isOut = true;

    const auto seatsLeft =
        std::count_if(seats_.begin(), seats_.end(), [](const Seat& each) { return !each.isOut; });
    // The turn is on a seat that still plays, so with one seat left it is the winner's.
    if (seatsLeft == 1) return EndWith(turn_.seat, reason);
    AwaitTurn();
}

void Match::EndWith(int winner, EndReason reason) {
    rules::EndActionString end{.seat = winner, .reason = reason, .winner = winner};
    if (IsFourPlayer()) {
        // Seats that went out earlier keep the state they left with. If seat 3 resigned and seat 1
        // wins, the states are Losed, Won, Losed, Resigned.
        for (Seat& seat : seats_) {
            if (!seat.isOut) seat.state = seat.index == winner ? E_PlayerState::Won : E_PlayerState::Losed;
        }
        end.states = States();
    }
    Settle(winner, [this, action = end.ToRelay()] { Relay(ServerConstants::GAME_ENDED, action); });
}

std::vector<rules::SeatState> Match::States() const {
    std::vector<rules::SeatState> states;
    for (const Seat& seat : seats_) states.push_back({seat.index, seat.state});
    return states;
}

// Leaving the running phases at once keeps a later roll, move or resignation from starting a
// second settlement.
void Match::Settle(std::optional<int> winner, const std::function<void()>& announce) {
    phase_ = Phase::Settling;
    StopTimers();

    std::vector<std::string> ids;
    std::vector<Outcome> outcomes;
    for (const Seat& seat : seats_) {
        ids.push_back(seat.id);
        outcomes.push_back(!winner ? Outcome::Draw : seat.index == winner ? Outcome::Win : Outcome::Loss);
    }
    // The rule copies all it needs, so the job reads no member of the match while it works.
    const SettlementRule rule = [outcomes, base = stakes_.coinsBase,
                                 ratio = betRatio_](const auto& balances) {
        return ResultsOf(outcomes, balances, base, ratio);
    };

    context_.jobs.Run(
        lifetime_,
        [&accounts = context_.accounts, key = key_, ids, rule] { return accounts.Settle(key, ids, rule); },
        [this, winner, announce](bool isStored) {
            // A failed attempt is repeated every three seconds with the same winner and key. Until
            // one succeeds the phase stays Settling and nobody is told a result.
            if (!isStored)
                return settleTimer_.Start(kSettleRetry,
                                          [this, winner, announce] { Settle(winner, announce); });
            phase_ = Phase::Settled;
            announce();
            // Comes last, here and in Abandon, because the owner is told that the match is over
            // and nothing may rely on the match after that.
            onOver_();
        });
}

// Accounts are not called, so IsOver becomes true while HasResult stays false.
void Match::Abandon() {
    phase_ = Phase::Abandoned;
    StopTimers();
    for (Seat& seat : seats_) seat.peer = nullptr;
    onOver_();
}

void Match::StopTimers() {
    startTimer_.Stop();
    turnTimer_.Stop();
    for (Seat& seat : seats_) {
        seat.awayTimer.Stop();
        seat.drawOffer.Stop();
    }
}

}  // namespace hangars::server

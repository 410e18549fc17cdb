#include <algorithm>

#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"
#include "server/match/Match.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

net::Object StateChange(int seat, bool isAway) {
    return net::Object()
        .PutBool(ServerKeys::kIsDisconnected, isAway)
        .PutInt(ServerConstants::PLAYER_INDEX, seat);
}

}  // namespace

void Match::AwaitTurn() {
    // Only the winner of a two-player match reports the end, and nobody does so for another.
    if (turn_.step == Step::End && (IsFourPlayer() || IsBeingHelped())) {
        return EndWith(turn_.seat, rules::EndReason::Normal);
    }
    // Even the first request for help waits, because the clients are still showing the last action.
    const MatchSettings& settings = context_.settings.match;
    turnTimer_.Start(IsBeingHelped() ? settings.helpRepeat : settings.silenceBeforeHelp,
                     [this] { OnTurnOverdue(); });
}

void Match::OnTurnOverdue() {
    turn_.isSilent = true;
    if (turn_.step != Step::End) AskForHelp();
    AwaitTurn();
}

// The seats take turns, in case the one that was asked last is silent too.
void Match::AskForHelp() {
    for (int tries = 0; tries < board_.SeatCount(); ++tries) {
        lastHelper_ = (lastHelper_ + 1) % board_.SeatCount();
        const Seat& helper = seats_[lastHelper_];
        if (helper.index == turn_.seat || !helper.IsPresent()) continue;
        return helper.peer->Send(EncodeResponse(
            ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, turn_.seat)));
    }
}

void Match::GoAway(Seat& seat) {
    Broadcast(ServerConstants::STATE_CHANGE, StateChange(seat.index, /*isAway=*/true));
    // A player who comes back does not see the offer again.
    if (seat.drawOffer.IsRunning()) EndOpenDraw(seat, rules::DrawOfferEnd::AnswererAway);
    seat.awayTimer.Start(context_.settings.match.awayLimit, [this, &seat] {
        seat.isOverdue = true;
        PunishOverdueSeats();
    });
    if (seat.index == turn_.seat) AwaitTurn();
}

// Nobody wins by being away a moment less than another: a seat loses only to somebody who is there.
void Match::PunishOverdueSeats() {
    if (std::all_of(seats_.begin(), seats_.end(),
                    [](const Seat& seat) { return seat.isOut || seat.isOverdue; })) {
        return Abandon();
    }
    if (std::none_of(seats_.begin(), seats_.end(), [](const Seat& seat) { return seat.IsPresent(); })) return;
    for (Seat& seat : seats_) {
        if (IsRunning() && seat.isOverdue && !seat.isOut) Forfeit(seat, rules::EndReason::Disconnected);
    }
}

void Match::OnRejoin(Seat& seat, Peer& peer, const net::Object& request) {
    if (phase_ != Phase::Playing || seat.isOut)
        return peer.Send(EncodeResponse(ServerConstants::GET_REJOIN_DATA));

    const bool wasAway = !seat.peer;
    if (wasAway) Broadcast(ServerConstants::STATE_CHANGE, StateChange(seat.index, /*isAway=*/false));
    seat.peer = &peer;
    seat.isOverdue = false;
    seat.awayTimer.Stop();

    peer.Send(EncodeResponse(ServerConstants::GET_REJOIN_DATA,
                             RejoinData(request.GetInt(ServerKeys::kLastActionId, -1))));
    for (const Seat& other : seats_) {
        if (other.peer || other.isOut) continue;
        peer.Send(EncodeResponse(ServerConstants::STATE_CHANGE, StateChange(other.index, /*isAway=*/true)));
    }
    if (wasAway && seat.index == turn_.seat) {
        turn_.isSilent = false;
        AwaitTurn();
    }
    PunishOverdueSeats();
}

net::Object Match::RejoinData(int lastActionId) const {
    net::Object data;
    data.PutInt(ServerKeys::kSecondsPassed, SecondsPassed())
        .PutInt(ServerConstants::TIME_PASSED, SecondsPassed());
    data.PutInt(ServerConstants::PLAYER_INDEX, turn_.seat);

    std::vector<std::string> texts;
    std::vector<int> times;
    const int firstMissed = std::clamp(lastActionId, -1, ActionCount()) + rules::kActionIdLead;
    for (int id = firstMissed; id <= ActionCount(); ++id) {
        texts.push_back(actions_[id - 1].text);
        times.push_back(actions_[id - 1].seconds);
    }
    if (!texts.empty())
        data.PutStringArray(ServerKeys::kMissedActions, std::move(texts))
            .PutIntArray(ServerKeys::kMissedTimes, std::move(times));
    return data;
}

}  // namespace hangars::server

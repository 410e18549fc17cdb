/*
 * Runs one match: it seats the entrants, takes them through the start, and answers their requests
 * by changing the match and telling everyone present. The constructor sends the opening data and
 * starts a deadline. Seat 0 then asks for the start, every seat confirms, and play begins; until
 * then a departure, a cancelling request or the deadline calls the match off. Requests are told
 * apart by their code, and those about the start also by the phase. Actions that are relayed are
 * recorded with their time as well.
 */
#include "server/match/Match.h"

#include <algorithm>

#include "rules/ServerConstants.h"
#include "server/Random.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

constexpr int kKeyDigits = 32;
// The clients take the match to have started this long before "sg" reaches them.
constexpr Milliseconds kHeadStart = 2 * kSecond;

}  // namespace

Match::Match(Context& context, const Stakes& stakes, const std::vector<Entrant>& entrants,
             std::function<void()> onOver)
    : context_(context),
      stakes_(stakes),
      key_(context.random.Hex(kKeyDigits)),
      onOver_(std::move(onOver)),
      board_(static_cast<int>(entrants.size())),
      startTimer_(context.timers),
      turnTimer_(context.timers),
      settleTimer_(context.timers) {
    // A seat's index is the number of seats before it, so the first entrant gets 0, the second 1,
    // and an index is also the position in seats_.
    for (const Entrant& entrant : entrants)
        seats_.emplace_back(static_cast<int>(seats_.size()), entrant, context.timers);
    // This must follow the seating, since Broadcast reaches the players through their seats.
    SendStartPayload(entrants);
    AwaitStart();
}

void Match::HandleStartRequest(const Peer& peer, std::string_view code) {
    // The peer must hold a seat in this match, because the result of SeatOf is used unchecked. The
    // same goes for the other methods that take a peer.
    Seat& seat = seats_[*SeatOf(peer.user.name)];
    // Each code counts only in its own phase, and at any other time it is ignored. A second
    // START_GAME therefore cannot set the start time again.
    if (phase_ == Phase::Loading && code == ServerConstants::START_GAME && seat.index == 0) {
        Start();
    } else if (phase_ == Phase::Confirming && code == ServerConstants::CAN_START_GAME) {
        Confirm(seat);
    } else if (phase_ < Phase::Playing && code == ServerConstants::PLAYER_LEFT_BEFORE_START) {
        // The comparison needs Loading and Confirming to be declared before Playing.
        CancelStart();
    }
}

void Match::HandleRequest(Peer& peer, std::string_view code, const net::Object& params) {
    Seat& seat = seats_[*SeatOf(peer.user.name)];
    // This comes before the check for presence, because a player who wants to rejoin may be one
    // whose seat counts as away. Any other request from such a seat is dropped below.
    if (code == ServerConstants::GET_REJOIN_DATA) return OnRejoin(seat, peer, params);
    if (!seat.IsPresent()) return;

    if (code == ServerConstants::ROLLED) {
        OnRoll(seat, params);
    } else if (code == ServerConstants::PLANE_SELECTED) {
        OnMove(seat, params);
    } else if (code == ServerConstants::GAME_ENDED) {
        OnEndReport(seat, params);
    } else if (code == ServerConstants::RESIGN) {
        OnResignation(seat, params);
    } else {
        HandleTalk(seat, code, params);
    }
}

void Match::OnLeft(const Peer& peer) {
    Seat& seat = seats_[*SeatOf(peer.user.name)];
    // Read before the peer is cleared, so that GoAway runs for a seat that was present until now,
    // and not again for one that was already away.
    const bool wasPresent = seat.IsPresent();
    seat.peer = nullptr;
    if (phase_ < Phase::Playing) {
        CancelStart();
    } else if (phase_ == Phase::Playing && wasPresent) {
        GoAway(seat);
    }
}

// Callers pass the user's name, so the name a player logs in with has to equal the id of the seat.
std::optional<int> Match::SeatOf(const std::string& playerId) const {
    for (const Seat& seat : seats_) {
        if (seat.id == playerId) return seat.index;
    }
    return std::nullopt;
}

// The arrays run in parallel: entry 1 of the ids, nicknames, photos and versions belongs to the
// second entrant. Records and coins have a key for each player instead, made of a prefix and the
// account id.
void Match::SendStartPayload(const std::vector<Entrant>& entrants) {
    net::Object payload;
    std::vector<std::string> ids, nicknames, photoIds;
    std::vector<int> versions;
    for (const Entrant& entrant : entrants) {
        const Account& account = entrant.account;
        ids.push_back(account.id);
        nicknames.push_back(account.nickname);
        photoIds.push_back(account.photoId);
        versions.push_back(entrant.version);
        payload.PutIntArray(ServerKeys::kGameRecords + account.id,
                            {account.record.wins, account.record.draws, account.record.losses});
        payload.PutLong(ServerKeys::kCoins + account.id, account.coins);
    }
    payload.PutStringArray(ServerKeys::kPlayerIds, ids)
        .PutStringArray(ServerKeys::kNickname, nicknames)
        .PutStringArray(ServerKeys::kPhotoId, photoIds);
    payload.PutIntArray(ServerKeys::kVersion, versions);
    Broadcast(ServerConstants::INIT_GAME, std::move(payload));
}

void Match::Start() {
    phase_ = Phase::Confirming;
    // If the clock stands at 100 s, the start is set to 98 s. An action at 101.5 s is then 3.5 s
    // into the match, and SecondsPassed rounds that down to 3.
    startTime_ = context_.clock.Now() - kHeadStart;
    Broadcast(ServerConstants::START_GAME, net::Object().PutInt(ServerConstants::PLAYER_INDEX, turn_.seat));
    // Starting the timer again replaces the first deadline, so the confirmations get the full
    // timeout of their own.
    AwaitStart();
    AwaitTurn();
}

void Match::Confirm(Seat& seat) {
    seat.hasConfirmed = true;
    // With two seats the first confirmation returns here and the second begins play. A repeated
    // one from the same seat changes nothing.
    if (!std::all_of(seats_.begin(), seats_.end(), [](const Seat& each) { return each.hasConfirmed; }))
        return;
    phase_ = Phase::Playing;
    // Without this the deadline would still fire and cancel a match that is being played.
    startTimer_.Stop();
    Broadcast(ServerConstants::CAN_START_GAME);
}

void Match::AwaitStart() {
    startTimer_.Start(context_.settings.match.startTimeout, [this] { CancelStart(); });
}

// The deadline, a departure and a cancelling request all end here, so the clients get the same
// message for each.
void Match::CancelStart() {
    Broadcast(ServerConstants::PLAYER_LEFT_BEFORE_START);
    Abandon();
}

int Match::SecondsPassed() const { return static_cast<int>((context_.clock.Now() - startTime_) / kSecond); }

void Match::Broadcast(std::string_view code, net::Object params) const {
    const std::string message = EncodeResponse(code, std::move(params));
    for (const Seat& seat : seats_) {
        if (seat.IsPresent()) seat.peer->Send(message);
    }
}

void Match::Relay(std::string_view code, std::string action, net::Object params) {
    // The time is taken once, so the record and the message agree. The text is read from the
    // record because `action` has been moved from, and the count is taken after the new action has
    // been added.
    const Action& recorded = actions_.emplace_back(Action{std::move(action), SecondsPassed()});
    params.PutString(ServerKeys::kActionString, recorded.text)
        .PutInt(ServerConstants::TIME_PASSED, recorded.seconds)
        .PutInt(ServerKeys::kActionId, ActionCount());
    Broadcast(code, std::move(params));
}

}  // namespace hangars::server

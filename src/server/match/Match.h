#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rules/ActionStrings.h"
#include "rules/MatchBoard.h"
#include "rules/ServerConstants.h"
#include "server/accounts/Account.h"
#include "server/core/Peer.h"

namespace hangars::server {

// What a match is played for. A friend game has none.
struct Stakes {
    int coinsRequired = 0;
    int coinsBase = 0;
    bool isRatioZone = false;
};

// A player who is ready for a seat.
struct Entrant {
    Peer* peer = nullptr;
    Account account;
    int version = 0;
    int firstPlays = 0;
};

// One match, from its start payload to its settlement. The clients roll the dice and choose the planes; the
// match judges every report on its own board, decides who plays next and relays the action to everybody.
// Its room owns it, and hands it only the requests of players who hold a seat.
class Match {
public:
    // Sends the start payload. The entrants are in seat order.
    Match(Context& context, const Stakes& stakes, const std::vector<Entrant>& entrants,
          std::function<void()> onOver);

    void HandleStartRequest(const Peer& peer, std::string_view code);
    void HandleRequest(Peer& peer, std::string_view code, const net::Object& params);
    void OnLeft(const Peer& peer);

    std::optional<int> SeatOf(const std::string& playerId) const;
    bool IsOut(int seat) const { return seats_[seat].isOut; }
    bool IsOver() const { return phase_ == Phase::Settled || phase_ == Phase::Abandoned; }
    bool HasResult() const { return phase_ == Phase::Settled; }
    const rules::MatchBoard& Board() const { return board_; }
    // The "ai" of the latest action. A client that has completed that action counts one less.
    int ActionCount() const { return static_cast<int>(actions_.size()); }
    int CurrentSeat() const { return turn_.seat; }
    int BetRatio() const { return betRatio_; }

private:
    // Actions are taken while Confirming too: the first roll can overtake another client's "in.cs".
    enum class Phase { Loading, Confirming, Playing, Settling, Settled, Abandoned };
    enum class Step { Roll, Move, End };

    struct Seat {
        Seat(int index, const Entrant& entrant, Timers& timers)
            : index(index),
              id(entrant.account.id),
              peer(entrant.peer),
              awayTimer(timers),
              drawOffer(timers) {}

        bool IsPresent() const { return peer && !isOut; }

        const int index;
        const std::string id;
        Peer* peer;  // Null while the player is away, which lasts until it has asked for the rejoin data.
        E_PlayerState state = E_PlayerState::Playing;
        bool isOut = false;  // Of a four-player match that went on without it.
        bool isOverdue = false;
        bool hasConfirmed = false;
        bool hasBet = false;
        int idleRolls = 0;
        Timer awayTimer;
        Timer drawOffer;  // Runs while the opponent's offer of a draw awaits this seat's answer.
    };

    struct Turn {
        int seat = 0;
        Step step = Step::Roll;
        int number = 0;
        int sixes = 0;
        bool isSilent = false;  // The seat is present, but has let the others wait too long.
    };

    struct Action {
        std::string text;
        int seconds;
    };

    // The start, and talking to the seats (Match.cpp).
    void SendStartPayload(const std::vector<Entrant>& entrants);
    void Start();
    void Confirm(Seat& seat);
    void AwaitStart();
    void CancelStart();
    bool IsRunning() const { return phase_ == Phase::Confirming || phase_ == Phase::Playing; }
    bool IsFourPlayer() const { return seats_.size() == 4; }
    int SecondsPassed() const;
    void Broadcast(std::string_view code, net::Object params = {}) const;
    void Relay(std::string_view code, std::string action, net::Object params = {});

    // Rolls and moves (MatchTurns.cpp).
    bool IsInOrder(const net::Object& report) const;
    bool MayReport(const Seat& sender, int seat, Step step, const net::Object& report) const;
    void OnRoll(Seat& sender, const net::Object& report);
    void Bet(rules::RollActionString& roll);
    void PlayRoll(rules::RollActionString& roll);
    void OnMove(Seat& sender, const net::Object& report);
    void PassTurn();

    // Away, helped and back again (MatchPresence.cpp).
    bool IsBeingHelped() const { return turn_.isSilent || !seats_[turn_.seat].peer; }
    void AwaitTurn();
    void OnTurnOverdue();
    void AskForHelp();
    void GoAway(Seat& seat);
    void PunishOverdueSeats();
    void OnRejoin(Seat& seat, Peer& peer, const net::Object& request);
    net::Object RejoinData(int lastActionId) const;

    // The ways in which it ends (MatchEnd.cpp).
    void OnEndReport(const Seat& sender, const net::Object& report);
    void OnResignation(Seat& sender, const net::Object& report);
    void Forfeit(Seat& seat, rules::EndReason reason);
    void GoOut(Seat& seat, E_PlayerState state, rules::EndReason reason);
    void EndWith(int winner, rules::EndReason reason);
    std::vector<rules::SeatState> States() const;
    // No winner is a draw. `announce` is called once the result is stored.
    void Settle(std::optional<int> winner, const std::function<void()>& announce);
    void Abandon();
    void StopTimers();

    // Whatever carries no action id (MatchTalk.cpp).
    void HandleTalk(Seat& sender, std::string_view code, const net::Object& params);
    void OnDrawRequest(const Seat& sender);
    void OnDrawReply(Seat& sender, bool accepts);
    void EndOpenDraw(Seat& seat, rules::DrawOfferEnd end);
    void PassOnText(const Seat& sender, std::string_view code, std::string_view key,
                    const net::Object& params);
    void OnThrow(const Seat& sender, const net::Object& params);
    void OnPurchase(const Seat& sender, int item);
    // Lets the two players of this match send each other the private message of another, or no longer.
    void AllowToPlayAgain(bool isWished);

    Context& context_;
    const Stakes stakes_;
    const std::string key_;
    std::function<void()> onOver_;
    Phase phase_ = Phase::Loading;
    std::deque<Seat> seats_;  // Timers cannot move.
    rules::MatchBoard board_;
    Turn turn_;
    int betRatio_ = 1;
    int lastHelper_ = 0;
    Milliseconds startTime_ = 0;
    std::vector<Action> actions_;
    Timer startTimer_;
    Timer turnTimer_;
    Timer settleTimer_;
    Lifetime lifetime_;
};

}  // namespace hangars::server

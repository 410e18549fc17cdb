#pragma once

#include <array>
#include <vector>

#include "rules/Die.h"
#include "rules/board/Board.h"

namespace hangars::rules {

// Seat 0 is red. Two players face each other; four sit in the order of the colours.
constexpr MyColour SeatColour(int seat, int seatCount) { return kColours[seatCount == 2 ? 2 * seat : seat]; }

// The planes of an online match and how they move: the classic board, no stacking, take-off on 2, 4 and 6.
// The server keeps one for each match, to judge reports by. It knows nothing of turns.
class MatchBoard {
public:
    // A plane that has arrived is back on its parking land, as it is on the screen.
    struct Plane {
        int land = 0;
        bool hasTakenOff = false;
        bool hasArrived = false;

        bool operator==(const Plane&) const = default;
    };
    using Planes = std::array<Plane, kPlanesPerColour>;

    explicit MatchBoard(int seatCount);

    int SeatCount() const { return static_cast<int>(planes_.size()); }
    const Planes& PlanesOf(int seat) const { return planes_[seat]; }
    // False too for a plane that does not exist.
    bool CanMove(int seat, int plane, int number) const;
    bool CanMove(int seat, int number) const;
    bool HasFinished(int seat) const;

    // A move that CanMove allows, with its captures, its jump and its flight.
    void Move(int seat, int plane, int number);
    // Every plane of the seat that is on the way goes home.
    void SendPlanesHome(int seat);
    // Puts a plane on a land of its path, to set up a position.
    void Place(int seat, int plane, int land);

    bool operator==(const MatchBoard&) const = default;

private:
    MyColour ColourOf(int seat) const { return SeatColour(seat, SeatCount()); }
    Plane Parked(int seat, int plane) const;
    // Sends home the planes on a land, apart from those of one seat. True if there were any.
    bool ClearLand(int land, int sparedSeat);

    std::vector<Planes> planes_;
};

}  // namespace hangars::rules

/*
 * Holds where the planes of each seat stand and carries out a move with all that follows from it.
 * CanMove is the gate: Move does not ask it again, and seats are used as indexes unchecked. Lands
 * come from the classic board by the seat's colour, which depends on the number of seats.
 */
#include "rules/MatchBoard.h"

#include <algorithm>

namespace hangars::rules {
namespace {

constexpr int kNobody = -1;

bool IsTakeOffNumber(int number) { return number % 2 == 0; }

}  // namespace

MatchBoard::MatchBoard(int seatCount) : planes_(seatCount) {
    for (int seat = 0; seat < seatCount; ++seat) SendPlanesHome(seat);
}

bool MatchBoard::CanMove(int seat, int plane, int number) const {
    if (plane < 0 || plane >= kPlanesPerColour) return false;
    const Plane& mover = planes_[seat][plane];
    return !mover.hasArrived && (mover.hasTakenOff || IsTakeOffNumber(number));
}

bool MatchBoard::CanMove(int seat, int number) const {
    for (int plane = 0; plane < kPlanesPerColour; ++plane) {
        if (CanMove(seat, plane, number)) return true;
    }
    return false;
}

bool MatchBoard::HasFinished(int seat) const {
    return std::all_of(planes_[seat].begin(), planes_[seat].end(),
                       [](const Plane& plane) { return plane.hasArrived; });
}

void MatchBoard::Move(int seat, int plane, int number) {
    const Board& board = GetBoard(kClassicBoard);
    const MyColour colour = ColourOf(seat);
    Plane& mover = planes_[seat][plane];
    // Taking off ignores the number: the plane just comes to its take-off land.
    mover.land = mover.hasTakenOff ? board.LandAfter(colour, mover.land, number) : board.TakeOffLand(colour);
    mover.hasTakenOff = true;

    // Every landing is judged anew, and a capture ends the move.
    bool mayJump = true;
    while (!ClearLand(mover.land, seat)) {
        // Looked for before the jump, so a land of the plane's own colour where a flight starts is
        // flown from. A jump may still follow if none was made yet and the flight hit nothing.
        if (const Flight* flight = board.FlightFrom(colour, mover.land)) {
            mover.land = flight->to;
            for (int land : flight->crashLands) {
                // kNobody spares no seat, so planes of the mover's own seat go home too.
                if (ClearLand(land, kNobody)) mayJump = false;
            }
        } else if (mayJump && board.lands[mover.land].colour == colour) {
            mayJump = false;
            mover.land = board.LandAfter(colour, mover.land, kJumpSteps);
        } else {
            if (mover.land == board.Destination(colour)) {
                // The plane is back on its parking land, so hasArrived is what tells it from one
                // that never left.
                mover = {.land = board.ParkingLand(colour, plane), .hasTakenOff = true, .hasArrived = true};
            }
            return;
        }
    }
}

void MatchBoard::SendPlanesHome(int seat) {
    for (int plane = 0; plane < kPlanesPerColour; ++plane) {
        // Parking an arrived plane anew would clear hasArrived and undo its finish.
        if (!planes_[seat][plane].hasArrived) planes_[seat][plane] = Parked(seat, plane);
    }
}

void MatchBoard::Place(int seat, int plane, int land) {
    planes_[seat][plane] = {.land = land, .hasTakenOff = true};
}

MatchBoard::Plane MatchBoard::Parked(int seat, int plane) const {
    return {.land = GetBoard(kClassicBoard).ParkingLand(ColourOf(seat), plane)};
}

bool MatchBoard::ClearLand(int land, int sparedSeat) {
    bool hasCleared = false;
    for (int seat = 0; seat < SeatCount(); ++seat) {
        for (int plane = 0; plane < kPlanesPerColour; ++plane) {
            if (seat == sparedSeat || planes_[seat][plane].land != land) continue;
            // This clears hasTakenOff, so the plane needs an even number to leave again.
            planes_[seat][plane] = Parked(seat, plane);
            hasCleared = true;
        }
    }
    return hasCleared;
}

}  // namespace hangars::rules

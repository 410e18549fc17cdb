/*
 * Answers questions about a finished board by searching its plain data: where a move ends, which
 * flight leaves or reaches a land, which way a plane faces. Moves are worked out as positions on a
 * colour's path and then turned back into land numbers. Callers share the same constant boards,
 * and the flight pointers they get lead into the board's own list.
 */
#include "rules/board/Board.h"

#include <algorithm>
#include <cassert>

#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {
namespace {

template <typename Predicate>
const Flight* FindFlight(const std::vector<Flight>& flights, Predicate matches) {
    const auto found = std::find_if(flights.begin(), flights.end(), matches);
    return found == flights.end() ? nullptr : &*found;
}

}  // namespace

const std::vector<int>& Board::Path(MyColour colour) const {
    assert(IsSeatColour(colour));
    return paths[static_cast<int>(colour)];
}

int Board::PathPosition(MyColour colour, int land) const {
    const std::vector<int>& path = Path(colour);
    const auto found = std::find(path.begin(), path.end(), land);
    return found == path.end() ? -1 : static_cast<int>(found - path.begin());
}

int Board::LandAfter(MyColour colour, int land, int steps) const {
    const int last = PathLength() - 1;
    int position = PathPosition(colour, land) + steps;
    // With 57 lands on the path, position 54 plus 5 steps makes 59, which folds back to 2 * 56 -
    // 59 = 53. PathLength measures the first colour's path, so the four must be equally long.
    if (position > last) position = 2 * last - position;
    assert(position >= 0);
    return Path(colour)[position];
}

const Flight* Board::FlightFrom(MyColour colour, int land) const {
    return FindFlight(flights, [=](const Flight& flight) {
        return flight.from == land && (flight.colour == colour || flight.colour == MyColour::NONE);
    });
}

const Flight* Board::FlightFrom(int land) const {
    return FindFlight(flights, [=](const Flight& flight) { return flight.from == land; });
}

const Flight* Board::FlightTo(int land) const {
    return FindFlight(flights, [=](const Flight& flight) { return flight.to == land; });
}

int Board::Heading(MyColour colour, int land) const {
    return HasLand(land) && IsSeatColour(colour) ? headings[land][static_cast<int>(colour)] : 0;
}

const Board& GetBoard(int number) {
    // Built once, on the first call, and listed so that the index is the board number.
    static const std::array<Board, kBoardCount> kBoards = {
        Board0(), Board1(),  Board2(),  Board3(),  Board4(),  Board5(),  Board6(),  Board7(), Board8(),
        Board9(), Board10(), Board11(), Board12(), Board13(), Board14(), Board15(), Board16()};
    return kBoards[number >= 0 && number < kBoardCount ? number : kClassicBoard];
}

}  // namespace hangars::rules

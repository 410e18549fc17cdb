#pragma once

#include <array>
#include <optional>
#include <vector>

#include "rules/MyColour.h"
#include "rules/board/Land.h"

namespace hangars::rules {

inline constexpr int kBoardCount = 17;
inline constexpr int kClassicBoard = 0;  // The board of every online match.
inline constexpr int kDangerZoneBoard = 16;

inline constexpr int kColourCount = 4;
inline constexpr std::array<MyColour, kColourCount> kColours = {MyColour::RED, MyColour::YELLOW,
                                                                MyColour::BLUE, MyColour::GREEN};
inline constexpr int kPlanesPerColour = 4;
inline constexpr int kBaseBlockSize = 1 + kPlanesPerColour;  // A take-off land, then the parking lands.
inline constexpr int kJumpSteps = 4;
inline constexpr float kGridUnit = 37.64706f;  // Seventeen squares to the 640 units of a board.

constexpr bool IsSeatColour(MyColour colour) { return colour >= MyColour::RED && colour <= MyColour::GREEN; }

// A plane that ends its move on `from` flies on to `to`.
struct Flight {
    MyColour colour;  // NONE when every colour flies.
    int from;
    int to;
    std::vector<int> crashLands;  // Planes standing under the flight are sent home.
};

// The land that can carry a bomb, and the lands that its blast clears.
struct DangerZone {
    int land;
    std::vector<int> killLands;
};

// One board as plain data, shared by the game, the server and the board painter. The board proper
// comes first in `lands`, followed by the base block of each colour.
struct Board {
    int number = 0;
    std::vector<Land> lands;
    // The lands that each colour visits, from its take-off land to its destination.
    std::array<std::vector<int>, kColourCount> paths;
    std::vector<Flight> flights;
    // By land, then by colour: degrees counter-clockwise, with 0 facing up the board.
    std::vector<std::array<int, kColourCount>> headings;
    std::optional<DangerZone> dangerZone;

    int LandCount() const { return static_cast<int>(lands.size()); }
    int BoardLandCount() const { return LandCount() - kColourCount * kBaseBlockSize; }
    int PathLength() const { return static_cast<int>(paths[0].size()); }
    bool HasLand(int land) const { return land >= 0 && land < LandCount(); }

    const std::vector<int>& Path(MyColour colour) const;
    int TakeOffLand(MyColour colour) const { return Path(colour).front(); }
    int ParkingLand(MyColour colour, int plane) const { return TakeOffLand(colour) + 1 + plane; }
    int Destination(MyColour colour) const { return Path(colour).back(); }

    // -1 for a land that is not on the colour's path.
    int PathPosition(MyColour colour, int land) const;
    // Where a plane that has taken off ends up; steps beyond the destination are walked back from it.
    int LandAfter(MyColour colour, int land, int steps) const;

    // Each gives null when there is no such flight.
    const Flight* FlightFrom(MyColour colour, int land) const;
    const Flight* FlightFrom(int land) const;
    const Flight* FlightTo(int land) const;

    // The way a resting plane faces; 0 for an unknown land or colour.
    int Heading(MyColour colour, int land) const;
};

// Any number that names no board gives the classic one.
const Board& GetBoard(int number);

}  // namespace hangars::rules

#pragma once

#include <iosfwd>
#include <vector>

#include "rules/MyColour.h"

namespace hangars {

class GameBoardController;
struct LocalSetup;

// Where the planes stand: for each colour their lands in plane order. Planes left off the end of a list are
// in the hangar.
struct Position {
    static constexpr int kHangar = -1;
    static constexpr int kDone = -2;  // At the destination.

    std::vector<int> red;
    std::vector<int> yellow;
    std::vector<int> blue;
    std::vector<int> green;

    static Position Of(const GameBoardController& match);

    // Writes the save of a game in which the colour is about to roll.
    void Save(const LocalSetup& setup, MyColour turn) const;

    std::vector<int>& operator[](MyColour colour);
    bool operator==(const Position&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Position& position);

}  // namespace hangars

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace hangars {

// The last action of a local game, from which a continued game takes up its turn. It is saved as a short
// text: "r05NN" for red's roll of 5, "p3Y" for a move of green's that earns another roll.
struct LocalAction {
    enum class Kind { None, Roll, Move };

    Kind kind = Kind::None;
    int seat = 0;  // The seat's colour.

    int number = 0;
    bool rolled3Six = false;
    bool switchPlayer = false;

    bool gotRollBonus = false;

    // Nothing for a text that is no action.
    static std::optional<LocalAction> Parse(std::string_view text);
    std::string ToString() const;

    // Whether the seat has nothing left to roll or choose.
    bool EndsTurn() const { return kind == Kind::Roll ? switchPlayer : kind == Kind::Move && !gotRollBonus; }
};

}  // namespace hangars

#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The duel: one column that red and green climb while yellow and blue come down it.
Board Board2() {
    BoardBuilder board(2);

    board.Add({{-58, -113}});                           // Red's entry 0
    board.AddColumn(0, {-113, -57, -18, 19, 57, 113});  // Column 1-6
    board.Add({{-58, 113}, {57, 113}, {57, -113}});     // The other entries 7-9
    board.AddBase({-96, -113}, {-228, -153}, {-113, -190});
    board.AddBase({-96, 113}, {-228, -153}, {190, 113});
    board.AddBase({96, 113}, {153, 228}, {190, 113});
    board.AddBase({96, -113}, {153, 228}, {-113, -190});

    board.Path(RED, {0, {1, 6}});
    board.Path(YELLOW, {7, {6, 1}});
    board.Path(BLUE, {8, {6, 1}});
    board.Path(GREEN, {9, {1, 6}});

    board.Face(270, {0, 7, 10, 15});
    board.Face(90, {8, 9, 20, 25});
    board.Face(YELLOW, 180, {{1, 6}});
    board.Face(BLUE, 180, {{1, 6}});
    return board.Build();
}

}  // namespace hangars::rules

#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// One lap of a small square ring, then a single step inwards.
Board Board13() {
    BoardBuilder board(13);

    board.Add({{-113, -112.5}});  // Ring 0-23, a corner and a side at a time
    board.AddColumn(-132, {-75.5, -38, 0, 37, 75});
    board.Add({{-113.5, 113}});
    board.AddRow(132, {-76, -38, -0.5, 37, 75.5});
    board.Add({{113, 113.5}});
    board.AddColumn(131.5, {76, 38, 0.5, -37.5, -75.5});
    board.Add({{113, -112.5}});
    board.AddRow(-132, {76, 38, 0.5, -36.5, -75});
    board.AddAllRound({{-75, -75}});  // Destinations 24-27
    board.AddBase({-138, -152}, {-206, -131.5}, {-207, -283});
    board.AddBase({-151.5, 138}, {-283, -207}, {207, 132});
    board.AddBase({137.5, 152}, {131, 207.5}, {282.5, 207});
    board.AddBase({152, -137}, {207.5, 282.5}, {-130.5, -206});

    board.Path(RED, {{0, 23}, 24});
    board.Path(YELLOW, {{6, 23}, {0, 5}, 25});
    board.Path(BLUE, {{12, 23}, {0, 11}, 26});
    board.Path(GREEN, {{18, 23}, {0, 17}, 27});

    board.FaceAllRound(0, {28, {1, 4}, 24});
    board.FaceAllRound(45, {0});
    board.FaceAllRound(315, {5});
    board.FaceOwnAllRound(0, {23});
    return board.Build();
}

}  // namespace hangars::rules

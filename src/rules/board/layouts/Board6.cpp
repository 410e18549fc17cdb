#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// A square ring whose home lanes cross, so that no plane is safe until it has finished. A crossing is
// numbered with one of its two lanes.
Board Board6() {
    BoardBuilder board(6);

    board.Add({{-171, -171}});  // Ring 0-35, a corner and a side at a time
    board.AddColumn(-190, {-133, -96, -58, -20, 17, 55, 92, 130.5});
    board.Add({{-171, 168.5}});
    board.AddRow(187.5, {-134, -96, -58, -19, 19, 56, 94, 132});
    board.Add({{171, 169}, {187, 132}});
    board.AddColumn(190, {94, 56, 19, -19, -56, -95, -132});
    board.Add({{171, -169.5}});
    board.AddRow(-188, {134, 95, 57, 19, -19, -56, -95, -133});

    board.Add({{131.5, -56}, {95, -56}, {56.5, -58}});  // Red's lane 36-42
    board.AddRow(-56, {18, -18, -56.5, -101.5});
    board.AddColumn(56.5, {131, 94, 55, 16, -21, -102.5});  // Green's lane 43-48
    board.Add({{-133, 56}, {-95.5, 56}, {-56.5, 58}});      // Blue's lane 49-54
    board.AddRow(56, {-18.5, 18, 101});
    board.AddColumn(-56.5, {-130.5, -94, -18, 21, 101});  // Yellow's lane 55-59
    board.AddCornerBases({-201, -203}, {-201, 199}, {202, 199}, {201, -203});

    board.Path(RED, {{0, 24}, {36, 42}});
    board.Path(YELLOW, {{9, 33}, 55, 56, 41, 57, 58, 51, 59});
    board.Path(BLUE, {{18, 35}, {0, 6}, {49, 53}, 45, 54});
    board.Path(GREEN, {{27, 35}, {0, 15}, {43, 47}, 38, 48});

    board.FaceAllRound(0, {60, {1, 8}});
    board.FaceAllRound(45, {0});
    board.Face(90, {{36, 42}});
    board.Face(180, {{43, 48}});
    board.Face(270, {{49, 54}});
    board.FaceOwnAllRound(90, {24, {36, 42}});
    return board.Build();
}

}  // namespace hangars::rules

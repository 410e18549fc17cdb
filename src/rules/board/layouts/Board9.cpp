#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The knot: each colour has a track of its own, and every two tracks cross twice. A crossing is numbered
// with the first track that reaches it.
Board Board9() {
    BoardBuilder board(9);

    board.AddColumn(-168.5, {-168.5, -131, -94, -56});  // Red 0-26
    board.Add({{-171, -18.5}});
    board.AddColumn(-168.5, {19.5, 57, 94.5, 132.5});
    board.AddRow(132.5, {-130.5, -93.5, -56, -18.5, 20, 57.5, 94.5});
    board.Add({{94.5, 94}, {94.5, 56}, {95.5, 18.5}, {94.5, -19.5}, {57, -19.5}});
    board.AddColumn(19, {-19.5, -57, -95.5, -133, -170.5, -211.5});

    board.AddRow(169.5, {-168.5, -131, -93.5, -56});  // Yellow 27-51
    board.Add({{-18.5, 170.5}});
    board.AddRow(169.5, {20, 57, 94.5, 132});
    board.Add({{132, 132}, {132, 94.5}, {132, 56}, {133, 18.5}, {132, -19}, {132, -56.5}});
    board.AddRow(-93.5, {132, 94, 56});
    board.AddColumn(-19, {-93.5, -55.5, -18.5});
    board.AddRow(-18.5, {-57.5, -95.5, -133, -212});

    board.AddColumn(169.5, {169.5, 131, 93, 56.5});  // Blue 52-74
    board.Add({{171.5, 18.5}});
    board.AddColumn(169.5, {-20, -57, -95, -132});
    board.AddRow(-132, {132, 94.5, 57, -19, -56.5, -93.5});
    board.AddColumn(-93.5, {-94.5, -56.5});
    board.AddRow(19, {-93.5, -55.5, -18.5});
    board.AddColumn(-18.5, {57, 95, 211});

    board.AddRow(-169.5, {169.5, 132, 94, 57, -19, -56.5, -94, -131});  // Green 75-95
    board.AddColumn(-131, {-131, -94, -56, 19, 56.5, 94.5});
    board.AddRow(94.5, {-93, -55});
    board.AddColumn(20, {94.5, 56.5, 18.5});
    board.AddRow(18.5, {58.5, 212});
    board.AddCornerBases({-201, -203}, {-201, 199}, {202, 199}, {201, -203});

    board.Path(RED, {{0, 26}});
    board.Path(YELLOW, {{27, 44}, 23, {45, 50}, 4, 51});
    board.Path(BLUE, {{52, 63}, 24, {64, 68}, 49, {69, 73}, 12, 31, 74});
    board.Path(GREEN, {{75, 78}, 25, {79, 85}, 50, {86, 90}, 73, {91, 94}, 18, 39, 56, 95});

    // Every colour faces along the track that a land is numbered with, unless its own track crosses there.
    board.Face(90, {19, 20, {42, 44}, {47, 51}, {60, 65}, {75, 81}, 111});
    board.Face(180, {{15, 18}, {21, 26}, {35, 41}, {52, 59}, 91, 92, 106});
    board.Face(270, {{8, 14}, {27, 34}, 69, 70, {88, 90}, {93, 95}, 101});
    board.FaceOwnAllRound(0, {4});
    board.FaceOwnAllRound(270, {12});
    board.FaceOwnAllRound(180, {18, {23, 25}});
    return board.Build();
}

}  // namespace hangars::rules

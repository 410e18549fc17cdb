/*
 * Numbers a ring of 36 lands and four lanes of four, then gives each colour a full lap from its
 * own corner before its lane. The sides repeat every nine lands, so a change to one usually needs
 * its counterparts at +9, +18 and +27.
 */
#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// A square ring with diagonal home lanes, and flights from corner to corner along those lanes.
Board Board3() {
    BoardBuilder board(3);

    board.Add({{-168, -171}});  // Ring 0-35, a corner and a side at a time
    board.AddColumn(-187, {-133, -96, -58, -20, 17, 55, 92, 130.5});
    board.Add({{-168, 168.5}});
    board.AddRow(187.5, {-132, -94.5, -56.5, -18.5, 18.5, 55.5, 93, 130.5});
    board.Add({{168.5, 169}});
    board.AddColumn(187, {132, 93, 55, 19, -19, -57, -94, -131});
    board.Add({{169.5, -169.5}});
    board.AddRow(-188, {131, 93, 55.5, 18.5, -19, -56.5, -93.5, -131.5});
    board.Add({{-113, -109}, {-86.5, -82}, {-60, -56}, {-27, -25}});  // Home lanes 36-51
    board.Add({{-110, 114}, {-82, 86.5}, {-55.5, 60}, {-25.5, 27.5}});
    board.Add({{114, 110}, {86.5, 82}, {60, 55.5}, {27, 25}});
    board.Add({{110, -114}, {83, -87}, {57, -60.5}, {25, -27}});
    board.AddCornerBases({-201, -203}, {-201, 199}, {202, 199}, {201, -203});

    board.ColourInTurn({{0, 35}}, GREEN);
    board.Colour({6, 15, 24, 33}, NONE);

    board.Path(RED, {{0, 35}, {36, 39}});
    board.Path(YELLOW, {{9, 35}, {0, 8}, {40, 43}});
    board.Path(BLUE, {{18, 35}, {0, 17}, {44, 47}});
    board.Path(GREEN, {{27, 35}, {0, 26}, {48, 51}});

    // Each flight starts nine lands after its colour's first land and ends 27 after it: green
    // begins at 27, so it flies from 0 to 18. The crash lands leave out the last land of each
    // lane, such as 43 and 51.
    board.Fly(RED, 9, 27, {{40, 42}, {48, 50}});
    board.Fly(YELLOW, 18, 0, {{36, 38}, {44, 46}});
    board.Fly(BLUE, 27, 9, {{40, 42}, {48, 50}});
    board.Fly(GREEN, 0, 18, {{36, 38}, {44, 46}});

    board.FaceAllRound(0, {52, {1, 8}});
    board.FaceAllRound(45, {0});
    board.FaceAllRound(315, {{36, 39}});
    board.FaceOwnAllRound(0, {35});
    return board.Build();
}

}  // namespace hangars::rules

#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The windmill: in along one sail and out along the next, past a flight back to the start.
Board Board10() {
    BoardBuilder board(10);

    board.AddColumn(-190, {-169, -131, -94, -56});  // Left sail 0-7
    board.Add({{-171, -19}, {-134, 0}, {-95.5, 0}, {-57, 0}});
    board.Add({{0, 0}});                                         // Centre 8
    board.Add({{0, -57}, {0, -94}, {0, -131.5}, {18.5, -169}});  // Lower sail 9-17
    board.AddRow(-187, {55.5, 94, 132, 170.5, 208});
    board.AddRow(189, {-171, -133.5, -95, -57});  // Upper sail 18-25
    board.Add({{-19, 169.5}, {0, 132}, {0, 94.5}, {0, 57}});
    board.Add({{56, 0}, {94, 0}, {132, 0}, {170.5, 19.5}});  // Right sail 26-34
    board.AddColumn(189.5, {57, 94, 132, 170, 208});
    board.Add({{-190, -206}, {-209, 189}});  // The tips of the left and upper sails, 35 and 36
    board.AddCornerBases({-244, -191.5}, {-177, 244.5}, {245, 191}, {177, -243});

    board.Path(RED, {{0, 7}, 8, {9, 17}});
    board.Path(YELLOW, {{18, 25}, 8, {7, 0}, 35});
    board.Path(BLUE, {{33, 26}, 8, {25, 18}, 36});
    board.Path(GREEN, {{16, 9}, 8, {26, 34}});

    board.Fly(RED, 12, 0);
    board.Fly(YELLOW, 4, 18);
    board.Fly(BLUE, 22, 33);
    board.Fly(GREEN, 29, 16);

    board.Face(RED, 315, {37, 3, 4});
    board.Face(RED, 270, {{5, 7}, {13, 17}});
    board.Face(RED, 180, {{8, 11}});
    board.Face(RED, 225, {12});
    board.Face(YELLOW, 225, {42, 21, 22});
    board.Face(YELLOW, 270, {{18, 20}});
    board.Face(YELLOW, 180, {{23, 25}, {0, 3}, 35});
    board.Face(YELLOW, 90, {{5, 8}});
    board.Face(YELLOW, 135, {4});
    board.Face(BLUE, 135, {47, 29, 30});
    board.Face(BLUE, 180, {{31, 33}});
    board.Face(BLUE, 90, {{26, 28}, {18, 21}, 36});
    board.Face(BLUE, 45, {22, 23});
    board.Face(GREEN, 45, {52, 12, 13});
    board.Face(GREEN, 90, {{14, 16}});
    board.Face(GREEN, 270, {8, 26, 27});
    board.Face(GREEN, 315, {28, 29});
    return board.Build();
}

}  // namespace hangars::rules

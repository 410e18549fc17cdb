#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// A plain cross: in along one arm and out along the next, against the planes of two neighbours.
Board Board5() {
    BoardBuilder board(5);

    board.AddRow(0.5, {-200.5, -156.5, -118, -80, -42.5});   // Left arm 0-4
    board.Add({{0, 0.5}});                                   // Centre 5
    board.AddColumn(0, {-41, -79.5, -117, -154.5, -199.5});  // Lower arm 6-10
    board.AddColumn(0, {201, 157, 118.5, 81.5, 43});         // Upper arm 11-15
    board.AddRow(0.5, {42.5, 80, 118, 155.5, 201});          // Right arm 16-20
    board.AddBase({-220.5, -41.5}, {-284, -208.5}, {-96, -172});
    board.AddBase({-40.5, 224}, {-171.5, -96}, {283.5, 207.5});
    board.AddBase({221.5, 41.5}, {208, 283.5}, {172.5, 96});
    board.AddBase({42, -219.5}, {97.5, 173}, {-207.5, -283});

    board.Path(RED, {{0, 4}, 5, {6, 10}});
    board.Path(YELLOW, {{11, 15}, 5, {4, 0}});
    board.Path(BLUE, {{20, 16}, 5, {15, 11}});
    board.Path(GREEN, {{10, 6}, 5, {16, 20}});

    board.FaceAllRound(315, {21});
    board.FaceOwnAllRound(270, {{0, 4}});
    board.FaceOwnAllRound(180, {{5, 10}});
    return board.Build();
}

}  // namespace hangars::rules

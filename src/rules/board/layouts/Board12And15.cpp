#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

namespace {

// A small ring with four arms. The ring runs 4-18, 23, 19-22, and its gates are 4, 9, 14 and 23.
BoardBuilder Roundabout(int number) {
    BoardBuilder board(number);

    board.AddRow(1, {-243, -205, -167, -129});  // Left arm 0-3
    board.Add({{-91, 1}, {-94.5, 38.5}, {-113, 76}, {-76, 114.5}, {-38, 94.5}});
    board.Add({{0.5, 91.5}, {38, 96}, {75.5, 115}, {114, 77}, {94.5, 39}});
    board.Add({{91.5, 1.5}, {94.5, -36}, {113.5, -74}, {76.5, -113}, {38.5, -93.5}});
    board.Add({{-36.5, -93.5}, {-74, -113}, {-113, -74}, {-94.5, -36.5}, {1, -91}});
    board.AddColumn(1, {-129.5, -167.5, -205, -242.5, -283.5});  // Bottom arm 24-28
    board.Add({{-284, 1}});                                      // The left arm's tip 29
    board.AddColumn(0.5, {129, 166.5, 204.5, 243.5, 284});       // Top arm 30-34
    board.AddRow(1.5, {129, 167, 205, 242.5, 284});              // Right arm 35-39

    // Clockwise on the ring and outwards on the arms.
    board.Face(45, {20});
    board.Face(90, {{0, 3}, 29, {17, 19}, 23});
    board.Face(135, {16});
    board.Face(180, {{12, 15}, {24, 28}});
    board.Face(225, {11});
    board.Face(270, {{7, 10}, {35, 39}});
    board.Face(315, {6});
    return board;
}

}  // namespace

// Three quarters of the way round the roundabout.
Board Board12() {
    BoardBuilder board = Roundabout(12);

    board.AddBase({-241, -36.5}, {-283, -207.5}, {-91.5, -167});
    board.AddBase({-37.5, 242}, {-168.5, -92.5}, {283.5, 208});
    board.AddBase({243.5, 38.5}, {207.5, 283}, {170, 94});
    board.AddBase({37.5, -242.5}, {92.5, 168.5}, {-207, -282.5});

    board.Path(RED, {{0, 3}, {4, 18}, 23, {24, 28}});
    board.Path(YELLOW, {{33, 30}, {9, 18}, 23, {19, 22}, 4, {3, 0}, 29});
    board.Path(BLUE, {{38, 35}, {14, 18}, 23, {19, 22}, {4, 9}, {30, 34}});
    board.Path(GREEN, {{27, 24}, 23, {19, 22}, {4, 14}, {35, 39}});

    board.FaceAllRound(0, {40});
    board.FaceOwnAllRound(270, {{0, 3}});
    board.FaceOwnAllRound(180, {23});
    return board.Build();
}

// Half way round the roundabout, and out along the opposite arm.
Board Board15() {
    BoardBuilder board = Roundabout(15);

    board.AddBase({-36.5, -243}, {-167, -91.5}, {-207.5, -283});
    board.AddBase({-242.5, 37.5}, {-284, -207.5}, {169, 93.5});
    board.AddBase({38, 242.5}, {93.5, 167.5}, {283.5, 208.5});
    board.AddBase({243, -36}, {208, 283}, {-91, -166.5});

    board.Path(RED, {{27, 24}, 23, {19, 22}, {4, 9}, {30, 34}});
    board.Path(YELLOW, {{0, 3}, {4, 14}, {35, 39}});
    board.Path(BLUE, {{33, 30}, {9, 18}, 23, {24, 28}});
    board.Path(GREEN, {{38, 35}, {14, 18}, 23, {19, 22}, 4, {3, 0}, 29});

    board.FaceAllRound(270, {40});
    board.FaceOwnAllRound(0, {{24, 27}, 9});
    return board.Build();
}

}  // namespace hangars::rules

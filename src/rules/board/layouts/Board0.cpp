#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The classic cross: a ring of 52 lands, and for each colour a flight and a home lane to the centre.
Board Board0() {
    BoardBuilder board(0, kGridUnit);

    // clang-format off
    board.AddAllRound({{-3, -7}, {-3.5, -6}, {-3.5, -5}, {-3, -4},                      // Ring 0-51
                       {-4, -3}, {-5, -3.5}, {-6, -3.5}, {-7, -3},
                       {-7.5, -2}, {-7.5, -1}, {-7.5, 0}, {-7.5, 1}, {-7.5, 2}});
    // clang-format on
    board.AddAllRound({{0, -6}, {0, -5}, {0, -4}, {0, -3}, {0, -2}, {0, -1}});  // Home lanes 52-75
    board.AddBasesAllRound({-4, -8}, {-7.5, -7.5}, {-5.5, -5.5});

    board.ColourInTurn({{0, 51}}, GREEN);
    board.Colour({10, 23, 36, 49}, NONE);

    board.Path(RED, {{0, 49}, {52, 57}});
    board.Path(YELLOW, {{13, 51}, {0, 10}, {58, 63}});
    board.Path(BLUE, {{26, 51}, {0, 23}, {64, 69}});
    board.Path(GREEN, {{39, 51}, {0, 36}, {70, 75}});

    board.Fly(RED, 17, 29, {66});
    board.Fly(YELLOW, 30, 42, {72});
    board.Fly(BLUE, 43, 3, {54});
    board.Fly(GREEN, 4, 16, {60});

    board.Face(90, {{3, 6}, {39, 42}, {46, 51}, {70, 75}, 91});
    board.Face(180, {{26, 29}, {33, 38}, {43, 45}, {64, 69}, 86});
    board.Face(270, {{13, 16}, {20, 25}, {30, 32}, {58, 63}, 81});
    board.FaceOwnAllRound(0, {49});
    return board.Build();
}

}  // namespace hangars::rules

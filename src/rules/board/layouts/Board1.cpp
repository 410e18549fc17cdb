#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The hangars stand inside the ring. Each lane is one colour's way out and the opposite colour's way home.
Board Board1() {
    BoardBuilder board(1, kGridUnit);

    // clang-format off
    board.AddAllRound({{-3, -7}, {-5.5, -7}, {-7, -5.5}, {-7, -3},  // Ring 0-35
                       {-7.5, -2}, {-7.5, -1}, {-7.5, 0}, {-7.5, 1}, {-7.5, 2}});
    // clang-format on
    board.AddAllRound({{0, -5}, {0, -4}, {0, -3}, {0, -1}});  // Lanes 36-51
    board.AddBasesAllRound({-1, -2.5}, {-4.5, -4.5}, {-2.5, -2.5});

    board.ColourInTurn({{0, 35}}, GREEN);
    board.Colour({4, 6, 13, 15, 22, 24, 31, 33}, NONE);

    board.Path(RED, {{38, 36}, {33, 35}, {0, 15}, {44, 47}});
    board.Path(YELLOW, {{42, 40}, {6, 24}, {48, 51}});
    board.Path(BLUE, {{46, 44}, {15, 33}, {36, 39}});
    board.Path(GREEN, {{50, 48}, {24, 35}, {0, 6}, {40, 43}});

    board.FaceAllRound(270, {52});
    board.FaceAllRound(0, {{2, 10}});
    board.FaceOwnAllRound(180, {{36, 38}, 15, {44, 47}});
    return board.Build();
}

}  // namespace hangars::rules

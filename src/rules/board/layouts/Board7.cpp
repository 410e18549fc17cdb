/*
 * Builds a ring of 68 lands in four quarters of 17, and a path for each colour that turns inwards
 * three lands before the lap would close. A land's counterparts in the other quarters lie at +17,
 * +34 and +51, and the starts, exits and flights keep to this. A land added to the ring would
 * shift the lanes and bases numbered after it.
 */
#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The long way round: the ring swells into a lobe at each corner, and a flight cuts off one lobe.
Board Board7() {
    BoardBuilder board(7);

    // Ring 0-67: into a lobe, round its tip, and back in to the middle of the next side.
    board.Add({{-113, -263}, {-151, -282}, {-188.5, -282}, {-226, -282}, {-264, -300}, {-301, -263}});
    board.Add({{-282.5, -225.5}, {-282.5, -189}, {-282.5, -151.5}, {-264, -115}, {-226.5, -95.5}});
    board.Add({{-187.5, -76.5}, {-170, -38.5}, {-170, -0.5}, {-170, 37}, {-187, 75}, {-225, 95.5}});

    board.Add({{-263, 114}, {-282, 151}, {-282, 188.5}, {-282, 226.5}, {-300, 264}, {-264, 301}});
    board.Add({{-226.5, 282.5}, {-188.5, 282.5}, {-151.5, 282.5}, {-113.5, 264}, {-94.5, 226.5}});
    board.Add({{-77, 189}, {-39.5, 170}, {-1, 170}, {36.5, 170}, {75, 187.5}, {95.5, 226}});

    board.Add({{113.5, 262.5}, {151, 283}, {189.5, 283}, {226, 283}, {264.5, 300.5}, {301.5, 264.5}});
    board.Add({{283, 227}, {283, 190}, {283, 152}, {264.5, 114}, {226, 95}});
    board.Add({{188.5, 77}, {170, 39}, {170, 1}, {170, -36}, {188, -74}, {225, -95}});

    board.Add({{263, -113.5}, {282.5, -150.5}, {282.5, -189}, {282.5, -225.5}, {301.5, -263.5}});
    board.Add({{263.5, -300.5}, {227, -282}, {190, -282}, {151.5, -282}, {115, -263.5}, {95, -226.5}});
    board.Add({{77.5, -188.5}, {39, -170}, {1, -170}, {-36, -170}, {-74.5, -188}, {-94.5, -225.5}});

    board.AddColumn(1, {-113.5, -76, -37});  // Home lanes 68-79
    board.AddRow(1, {-113, -75.5, -36});
    board.AddColumn(-1, {113, 75.5, 36});
    board.AddRow(1, {113, 76, 37});
    board.AddBase({-76, -290.5}, {-27, 26}, {-240, -290});
    board.AddBase({-290.5, 76.5}, {-291.5, -237.5}, {24.5, -24.5});
    board.AddBase({77, 290}, {-26.5, 27.5}, {290, 238.5});
    board.AddBase({291, -76.5}, {236.5, 291}, {25.5, -25});

    board.ColourInTurn({{0, 67}}, RED);
    // The lands where the home lanes leave the ring: 64 at (1, -170) is in line with red's lane,
    // which begins at (1, -113.5).
    board.Colour({13, 30, 47, 64}, NONE);

    // Red never visits 65-67, nor yellow 14-16. A path has 65 ring lands and three lane lands;
    // yellow's ring part is 17-67, which is 51 lands, and 0-13, which is 14.
    board.Path(RED, {{0, 64}, {68, 70}});
    board.Path(YELLOW, {{17, 67}, {0, 13}, {71, 73}});
    board.Path(BLUE, {{34, 67}, {0, 30}, {74, 76}});
    board.Path(GREEN, {{51, 67}, {0, 47}, {77, 79}});

    // Each flight starts 32 lands after its colour's first and skips ahead by 12. Blue's wraps: 66
    // + 12 - 68 = 10.
    board.Fly(RED, 32, 44);
    board.Fly(YELLOW, 49, 61);
    board.Fly(BLUE, 66, 10);
    board.Fly(GREEN, 15, 27);

    board.FaceAllRound(0, {6, 7, {12, 14}, {68, 70}});
    board.FaceAllRound(45, {4, 15});
    board.FaceAllRound(90, {80, 1, 2, 16});
    board.FaceAllRound(135, {0, 3});
    board.FaceAllRound(270, {10});
    board.FaceAllRound(315, {5, 8, 9, 11});
    board.FaceOwnAllRound(0, {64});
    return board.Build();
}

}  // namespace hangars::rules

/*
 * Builds a 68-land ring in quarters of 17, then four home stretches that share lands with it. A
 * stretch has three lands of its own and crosses the hairpin on two ring lands, so colours still
 * on the ring pass through it.
 */
#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The snake: a hairpin in each quarter, with a home stretch that cuts straight through it.
Board Board8() {
    BoardBuilder board(8);

    // Ring 0-67: along the edge, through a hairpin, and out to the next edge.
    board.Add({{-245.5, -92}, {-264, -54.5}, {-264, -17}, {-246.5, 21}, {-246.5, 58.5}, {-208.5, 78}});
    board.Add({{-171, 58.5}, {-171, 21}, {-171, -17}, {-133, -34.5}, {-95, -17}, {-95, 21}, {-95, 58.5}});
    board.AddColumn(-111, {95.5, 133.5, 171, 208.5});

    board.Add({{-91.5, 245.5}, {-55, 264.5}, {-17, 264.5}, {21.5, 247}, {59, 247}, {77.5, 209}});
    board.Add({{59, 171}, {21.5, 171}, {-17, 171}, {-36, 134.5}, {-17, 96}, {21.5, 96}, {59, 96}});
    board.AddRow(111.5, {95, 133, 171, 208.5});

    board.Add({{246, 92.5}, {264.5, 55}, {264.5, 17.5}, {248, -21}, {248, -59}, {210, -77}});
    board.Add({{171.5, -59}, {171.5, -21}, {171.5, 17.5}, {134, 35}, {95, 17.5}, {95, -21}, {95, -59}});
    board.AddColumn(111.5, {-95.5, -133, -171, -208.5});

    board.Add({{92.5, -245.5}, {55.5, -265.5}, {17.5, -265.5}, {-20, -247}, {-58.5, -247}, {-77, -209}});
    board.Add({{-58.5, -171}, {-20, -171}, {17.5, -171}, {36, -133.5}});
    board.AddRow(-95.5, {17.5, -20, -58.5});
    board.AddRow(-111.5, {-94.5, -133, -170, -208.5});

    board.AddColumn(-20, {-209, -133.5, -55});  // Between and after the crossings, 68-79
    board.AddRow(21, {-208.5, -133, -54});
    board.AddColumn(21.5, {209, 134.5, 55.5});
    board.AddRow(-21, {210, 134, 54.5});
    board.AddBase({-270, -131}, {-283, -207.5}, {-185.5, -262});
    board.AddBase({-131, 270}, {-261.5, -186.5}, {283.5, 207});
    board.AddBase({271.5, 131}, {207.5, 283.5}, {261, 186.5});
    board.AddBase({131.5, -271.5}, {186.5, 261.5}, {-207.5, -284});

    board.ColourInTurn({{0, 67}}, BLUE);
    // Three lands in each quarter: the one where a colour turns off the ring and the two where its
    // home stretch crosses the hairpin.
    board.Colour({3, 7, 11, 20, 24, 28, 37, 41, 45, 54, 58, 62}, NONE);

    // Red turns off at 54 and runs up x = -20 through 68, 58, 69, 62 and 70. Reusing 58 and 62
    // makes them the very lands that the others pass on the ring; separate lands at the same
    // points would keep the colours from meeting. A path has 60 lands, 55 of them up to the
    // turn-off.
    board.Path(RED, {{0, 54}, 68, 58, 69, 62, 70});
    board.Path(YELLOW, {{17, 67}, {0, 3}, 71, 7, 72, 11, 73});
    board.Path(BLUE, {{34, 67}, {0, 20}, 74, 24, 75, 28, 76});
    board.Path(GREEN, {{51, 67}, {0, 37}, 77, 41, 78, 45, 79});

    board.FaceAllRound(0, {80, {1, 3}, {10, 16}, {68, 70}});
    board.FaceAllRound(45, {0});
    board.FaceAllRound(180, {6, 7});
    board.FaceAllRound(270, {4, 5, 8, 9});
    // Red goes straight on at these lands while the others follow the ring, so it needs a facing
    // apart from theirs.
    board.FaceOwnAllRound(0, {54, 58, 62});
    return board.Build();
}

}  // namespace hangars::rules

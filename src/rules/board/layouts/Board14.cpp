/*
 * Builds the two-ring board. Lands take their numbers from the order in which they are added, and
 * the colours, paths and facings below refer to those numbers, so a land inserted early shifts all
 * that follow it. A path lists the lands of one colour in the order of travel.
 */
#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// Two rings, one inside the other: most of a lap on each, with a crossing land between them.
Board Board14() {
    BoardBuilder board(14);

    board.AddRow(-169, {-37, -74.5, -112.5});  // Outer ring 0-35
    board.Add({{-150.5, -188.5}, {-188.5, -151}});
    board.AddColumn(-169, {-113, -75.5, -38.5, -0.5, 37, 75, 112.5});
    board.Add({{-189, 150.5}, {-150.5, 188.5}});
    board.AddRow(169.5, {-112.5, -75.5, -38, -0.5, 37.5, 75.5, 112});
    board.Add({{150, 188}, {188.5, 150.5}});
    board.AddColumn(169, {113, 76, 38, 0.5, -37.5, -74.5, -112});
    board.Add({{188.5, -150}, {150.5, -188.5}});
    board.AddRow(-169, {112.5, 76, 38, 0.5});

    board.Add({{0.5, -75.5}, {-37, -75.5}, {-75, -101}, {-101.5, -74.5}, {-75.5, -37.5}});  // Inner 36-55
    board.Add({{-75.5, 0.5}, {-75.5, 37.5}, {-102, 75.5}, {-74.5, 101.5}, {-37.5, 75.5}});
    board.Add({{-0.5, 75.5}, {37, 75.5}, {75.5, 101.5}, {101.5, 75}, {75, 37.5}});
    board.Add({{75, 0.5}, {75, -37.5}, {101.5, -75.5}, {75, -101.5}, {37.5, -75}});

    board.Add({{0.5, -227}, {-227, -0.5}, {-0.5, 226.5}, {227, 0.5}});    // Runways 56-59
    board.Add({{0.5, -113}, {-113.5, -0.5}, {-0.5, 113}, {113, 0.5}});    // Crossings 60-63
    board.Add({{0.5, -37.5}, {-37.5, -0.5}, {-0.5, 38.5}, {37.5, 0.5}});  // Destinations 64-67
    board.AddBase({0.5, -266}, {-104, -51}, {-242, -291.5});
    board.AddBase({-265.5, -0.5}, {-293, -239.5}, {103, 52.5});
    board.AddBase({0, 265.5}, {51.5, 104.5}, {292.5, 243});
    board.AddBase({266.5, -0.5}, {238, 291.5}, {-49.5, -100});

    board.ColourInTurn({{0, 35}}, YELLOW);
    board.ColourInTurn({{36, 55}}, BLUE);
    // Has to follow the turns above, which cover these four lands too. Here crossings lead in and
    // destinations branch off: yellow enters the inner ring at 36, and blue leaves it there.
    board.Colour({36, 41, 46, 51}, NONE);
    board.ColourInTurn({{60, 63}}, YELLOW);

    // Red's runway 56 joins the outer ring at 35, and the numbers wrap to 0 before crossing 63
    // leads from 26 to 51. After 28 outer and 16 inner lands it ends at 66, on the far side from
    // its runway.
    board.Path(RED, {56, 35, {0, 26}, 63, {51, 55}, {36, 46}, 66});
    board.Path(YELLOW, {57, {8, 35}, 60, {36, 51}, 67});
    board.Path(BLUE, {58, {17, 35}, {0, 8}, 61, {41, 55}, 36, 64});
    board.Path(GREEN, {59, {26, 35}, {0, 17}, 62, {46, 55}, {36, 41}, 65});

    board.FaceAllRound(0, {68, 56, {4, 8}, 39, 40});
    board.FaceAllRound(45, {3, 38});
    board.FaceAllRound(90, {{0, 2}, 63, 36, 37});
    board.FaceAllRound(180, {66});
    board.FaceOwnAllRound(90, {26});
    board.FaceOwnAllRound(180, {46});
    return board.Build();
}

}  // namespace hangars::rules

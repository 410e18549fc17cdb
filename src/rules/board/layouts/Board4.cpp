/*
 * Describes a ring of four nine-land sides, with a home lane running outwards from the last land
 * of each. Every colour laps all 36 lands, starting nine further on than the colour before it, and
 * then takes its own five-land lane.
 */
#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// A ring folded into four diagonal arms. Planes start near the centre and finish at the edge.
Board Board4() {
    BoardBuilder board(4);

    // Ring 0-35: out along an arm, then back to the middle of the next side.
    board.Add({{-36, -82}, {-83.5, -125}, {-125, -163}, {-163, -200}});
    board.Add({{-201.5, -164.5}, {-163, -125}, {-124.5, -83}, {-82, -38.5}, {-82, 0}});
    board.Add({{-82, 38.5}, {-125, 83.5}, {-162.5, 124.5}, {-200, 163.5}});
    board.Add({{-164, 202.5}, {-124.5, 163}, {-82, 125}, {-37.5, 83}, {0, 83}});
    board.Add({{39, 83}, {83.5, 124}, {126, 163}, {163.5, 200.5}});
    board.Add({{204, 163.5}, {163.5, 124.5}, {126, 83}, {83.5, 38.5}, {83.5, 0}});
    board.Add({{83.5, -37.5}, {126, -82}, {163.5, -125}, {202, -162.5}});
    board.Add({{164.5, -201}, {126, -163}, {83, -125}, {38.5, -82}, {1, -82}});
    board.AddColumn(1, {-125, -162, -200.5, -238.5, -283});  // Home lanes 36-55
    board.AddRow(0, {-125.5, -163, -201, -239, -283.5});
    board.AddColumn(0, {125, 163, 201, 239, 283.5});
    board.AddRow(0, {126, 163, 201, 239, 284.5});
    board.AddCornerBases({-35.5, -44.5}, {-44, 38}, {39, 44}, {44.5, -38});

    board.ColourInTurn({{0, 35}}, RED);
    board.Colour({5, 14, 23, 32}, NONE);

    board.Path(RED, {{0, 35}, {36, 40}});
    board.Path(YELLOW, {{9, 35}, {0, 8}, {41, 45}});
    board.Path(BLUE, {{18, 35}, {0, 17}, {46, 50}});
    board.Path(GREEN, {{27, 35}, {0, 26}, {51, 55}});

    // A colour has one flight of eight lands and one of four, counted along the ring with a wrap
    // at 36, so 33 leads to 1 and 31 to 3. Each passes over one land of another colour's lane:
    // red's first goes from (-201.5, -164.5) to (-200, 163.5), across 43 at (-201, 0).
    board.Fly(RED, 4, 12, {43});
    board.Fly(RED, 24, 28, {51});
    board.Fly(YELLOW, 13, 21, {48});
    board.Fly(YELLOW, 33, 1, {36});
    board.Fly(BLUE, 22, 30, {53});
    board.Fly(BLUE, 6, 10, {41});
    board.Fly(GREEN, 31, 3, {38});
    board.Fly(GREEN, 15, 19, {46});

    board.FaceAllRound(135, {{0, 2}});
    board.FaceAllRound(45, {3});
    board.FaceAllRound(315, {{4, 6}});
    board.FaceAllRound(0, {7, 8});
    board.FaceAllRound(180, {56, {36, 40}});
    board.FaceOwnAllRound(180, {35});
    return board.Build();
}

}  // namespace hangars::rules

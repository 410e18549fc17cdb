/*
 * Lays two straight lines through one shared centre land and sends the colours along them in
 * opposite pairs, red against blue and yellow against green. Descending ranges such as {7, 4} run
 * an arm backwards, so both directions use the same lands.
 */
#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// The crossroads: every colour goes straight over the centre, where the danger zone lies.
Board Board16() {
    BoardBuilder board(16);

    board.AddColumn(0, {-172, -133.8, -95.8, -58});                // Bottom arm 0-3
    board.AddColumn(0, {56.5, 94.5, 132, 170.5});                  // Top arm 4-7
    board.Add({{-171, 0}, {-133, 0}, {-95.5, 0}, {-57.4, -1.5}});  // Left arm 8-11
    board.AddRow(0, {57, 94.8, 132.5, 170.6});                     // Right arm 12-15
    board.Add({{0, 0}});                                           // Centre 16
    board.Add({{0, 210}, {210, 0.5}, {0, -208}, {-211, 0.5}});     // Destinations 17-20
    board.AddBase({-57, -172}, {-158, -106}, {-111, -160});
    board.Add({{-170, 58}, {-161, 160}, {-108, 160}, {-161, 110}, {-108, 111}});
    board.Add({{57, 170}, {105, 160}, {159, 160}, {105, 109}, {158, 109}});
    board.Add({{171.2, -57.8}, {107, -110}, {160, -110}, {107, -160}, {161, -160}});

    board.Colour({1, 10, 13}, RED);
    board.Colour({2, 5, 9}, YELLOW);
    board.Colour({6, 8, 15}, BLUE);
    board.Colour({0, 7, 14}, GREEN);

    board.Path(RED, {{0, 3}, 16, {4, 7}, 17});
    board.Path(YELLOW, {{8, 11}, 16, {12, 15}, 18});
    board.Path(BLUE, {{7, 4}, 16, {3, 0}, 19});
    board.Path(GREEN, {{15, 12}, 16, {11, 8}, 20});

    // The centre and its four neighbours, none of which is given a colour above. Every path
    // crosses three of them, red on 3, 16 and 4.
    board.Bomb(16, {3, 4, 11, 12, 16});

    // Opposite traffic shares the lands, so one facing per land would not do. The numbers 21, 26,
    // 31 and 36 open the four bases of five lands.
    board.Face(YELLOW, 270, {{0, 21}, 26, 31, 36});
    board.Face(BLUE, 180, {{0, 21}, 26, 31, 36});
    board.Face(GREEN, 90, {{0, 21}, 26, 31, 36});
    return board.Build();
}

}  // namespace hangars::rules

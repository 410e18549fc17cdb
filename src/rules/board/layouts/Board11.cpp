#include "rules/board/BoardBuilder.h"
#include "rules/board/layouts/Layouts.h"

namespace hangars::rules {

using enum MyColour;

// One trunk for everybody. Four lands in a row throw any plane back across the home lanes.
Board Board11() {
    BoardBuilder board(11);

    // Runways 0-29. The nearer a colour's home lane, the longer its runway.
    board.AddColumn(-197.5, {-267, -229, -191.5, -153.5, -115.5, -77.5, -39.5, -1.5, 36.5});
    board.AddColumn(-160, {-266.5, -229.5, -192, -153.5, -115.5, -78, -40, -1.5});
    board.AddColumn(-122.5, {-228.5, -190.5, -153, -115, -77, -39, -1});
    board.AddColumn(-84.5, {-152, -114, -76.5, -38.5, -0.5, 37});

    board.AddColumn(-140.5, {37.5, 74.5, 112.5, 150.5, 188, 225.5});  // Trunk 30-54
    board.Add({{-123, 263}});
    board.AddRow(282, {-85, -47.5, -9.5, 28, 65.5, 103, 140.5, 178.5});
    board.Add({{216, 263.5}});
    board.AddColumn(236, {226, 188.5, 150.5, 113, 75.5, 38});
    board.Add({{217, 0}, {179.5, -19}, {141.5, -19}});

    // Home lanes 55-82, each with the land of the bottom row at its foot.
    for (const float x : {104.0f, 66.0f, 28.5f, -9.5f}) {
        board.AddColumn(x, {-19, 38, 76, 114, 151.5, 190, 230.5});
    }

    board.Add({{-235, -263}});  // The planes park in a line here
    board.AddColumn(-246, {-223.5, -185.5, -147.5, -109.5});
    board.Add({{-121.5, -285.3}});
    board.AddRow(-295.5, {-81.5, -42.5, -4.5, 33.5});
    board.Add({{-84.5, -248.5}});
    board.AddRow(-242.5, {-43, -4.5, 33.5, 71.5});
    board.Add({{-46.5, -173}});
    board.AddRow(-189, {-4, 34, 73, 110});

    board.Path(RED, {{0, 8}, {30, 55}, {56, 61}});
    board.Path(YELLOW, {{9, 16}, {30, 55}, 62, {63, 68}});
    board.Path(BLUE, {{17, 23}, {30, 55}, 62, 69, {70, 75}});
    board.Path(GREEN, {{24, 29}, {30, 55}, 62, 69, 76, {77, 82}});

    board.Fly(NONE, 47, 34, {60, 67, 74, 81});
    board.Fly(NONE, 48, 33, {59, 66, 73, 80});
    board.Fly(NONE, 49, 32, {58, 65, 72, 79});
    board.Fly(NONE, 50, 31, {57, 64, 71, 78});

    board.Face(45, {88, 93, 98});
    board.Face(90, {29, {53, 55}, 62, 69});
    board.Face(135, {51, 52});
    board.Face(180, {{46, 50}});
    board.Face(225, {44, 45});
    board.Face(270, {83, 8, {37, 43}});
    board.Face(315, {35, 36});
    board.Face(RED, 0, {55});
    board.Face(YELLOW, 0, {62});
    board.Face(BLUE, 0, {69});
    return board.Build();
}

}  // namespace hangars::rules

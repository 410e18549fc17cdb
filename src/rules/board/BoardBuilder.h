#pragma once

#include <initializer_list>
#include <vector>

#include "rules/board/Board.h"

namespace hangars::rules {

// The vocabulary in which the layouts describe their boards. A description gives the lands in index
// order, then colours, paths, flights and headings.
//
// Most boards look the same after a clockwise quarter turn, which carries red's part onto yellow's,
// yellow's onto blue's and so on. The "AllRound" operations take red's part and repeat it that way.
class BoardBuilder {
public:
    struct Point {
        float x;
        float y;
    };

    // One land, or every land from `first` to `last`, counting up or down.
    struct Run {
        Run(int only) : Run(only, only) {}
        Run(int first, int last) : first(first), last(last) {}

        int first;
        int last;
    };

    using Points = std::initializer_list<Point>;
    using Offsets = std::initializer_list<float>;
    using Lands = std::initializer_list<Run>;  // {76, {0, 49}} is land 76, then lands 0 to 49.

    // Positions are given in multiples of `unit`.
    explicit BoardBuilder(int number, float unit = 1);

    void Add(Points points);
    void AddRow(float y, Offsets xs);
    void AddColumn(float x, Offsets ys);
    void AddAllRound(Points points);
    // A take-off land and a square of parking lands: left and right column, upper and lower row.
    void AddBase(Point takeOff, std::array<float, 2> columns, std::array<float, 2> rows);
    // Red's base, given by its take-off land and two opposite parking lands, and the other three.
    void AddBasesAllRound(Point takeOff, Point parking, Point oppositeParking);
    // The four take-off lands, with the parking lands in the far corners of the board.
    void AddCornerBases(Point red, Point yellow, Point blue, Point green);

    void Colour(Lands lands, MyColour colour);
    // The colours take turns along the lands, in seat order.
    void ColourInTurn(Lands lands, MyColour first);

    // The board lands of a colour's path; its take-off land is put in front.
    void Path(MyColour colour, Lands lands);

    void Fly(MyColour colour, int from, int to, Lands crashLands = {});
    void Bomb(int land, Lands killLands);

    // Planes face up the board unless told otherwise, and a later heading replaces an earlier one.
    void Face(int heading, Lands lands);
    void Face(MyColour colour, int heading, Lands lands);
    // For every colour on these lands of red's path, and on the matching lands of the other paths.
    void FaceAllRound(int heading, Lands lands);
    // As above, but each colour only on its own path.
    void FaceOwnAllRound(int heading, Lands lands);

    Board Build();

private:
    void AddLand(Point point);
    void SetHeadingsAllRound(int heading, Lands lands, bool ownPathOnly);

    Board board_;
    float unit_;
};

}  // namespace hangars::rules

/*
 * Assembles a board step by step and hands it over in Build. Lands must come first, because the
 * order of adding them fixes their numbers, and the four base blocks must be the last of them.
 * Colours, paths and flights then refer to those numbers, and the all-round headings look up the
 * paths. Colouring or turning a land that does not exist throws.
 */
#include "rules/board/BoardBuilder.h"

#include <algorithm>
#include <utility>

namespace hangars::rules {
namespace {

constexpr int kQuarterTurn = 90;
constexpr int kFullTurn = 360;

// With y up, one quarter takes (-3, -7) to (-7, 3).
BoardBuilder::Point TurnedClockwise(BoardBuilder::Point point, int quarters) {
    for (int i = 0; i < quarters; ++i) point = {point.y, -point.x};
    return point;
}

std::vector<int> Expand(BoardBuilder::Lands runs) {
    std::vector<int> lands;
    for (const BoardBuilder::Run& run : runs) {
        const int step = run.last < run.first ? -1 : 1;
        // The loop stops one step past `last`, so both ends are included: {38, 36} gives 38, 37,
        // 36.
        for (int land = run.first; land != run.last + step; land += step) lands.push_back(land);
    }
    return lands;
}

}  // namespace

BoardBuilder::BoardBuilder(int number, float unit) : unit_(unit) { board_.number = number; }

void BoardBuilder::AddLand(Point point) {
    board_.lands.emplace_back(point.x * unit_, point.y * unit_);
    // Headings are indexed by land, so both lists must grow together; a new land starts at 0 for
    // all colours.
    board_.headings.push_back({});
}

void BoardBuilder::Add(Points points) {
    for (const Point& point : points) AddLand(point);
}

void BoardBuilder::AddRow(float y, Offsets xs) {
    for (const float x : xs) AddLand({x, y});
}

void BoardBuilder::AddColumn(float x, Offsets ys) {
    for (const float y : ys) AddLand({x, y});
}

void BoardBuilder::AddAllRound(Points points) {
    for (int quarter = 0; quarter < kColourCount; ++quarter) {
        for (const Point& point : points) AddLand(TurnedClockwise(point, quarter));
    }
}

void BoardBuilder::AddBase(Point takeOff, std::array<float, 2> columns, std::array<float, 2> rows) {
    AddLand(takeOff);
    for (const float y : rows) AddRow(y, {columns[0], columns[1]});
}

void BoardBuilder::AddBasesAllRound(Point takeOff, Point parking, Point oppositeParking) {
    for (int quarter = 0; quarter < kColourCount; ++quarter) {
        const Point a = TurnedClockwise(parking, quarter);
        const Point b = TurnedClockwise(oppositeParking, quarter);
        // Turning changes which corner is left and which is upper, so they are sorted again. After
        // two quarters (-7.5, -7.5) is (7.5, 7.5), now the right column.
        AddBase(TurnedClockwise(takeOff, quarter), {std::min(a.x, b.x), std::max(a.x, b.x)},
                {std::max(a.y, b.y), std::min(a.y, b.y)});
    }
}

void BoardBuilder::AddCornerBases(Point red, Point yellow, Point blue, Point green) {
    AddBase(red, {-283, -230}, {-242, -292});
    AddBase(yellow, {-283, -230}, {292, 242});
    AddBase(blue, {230, 283}, {292, 242});
    AddBase(green, {230, 283}, {-242, -292});
}

void BoardBuilder::Colour(Lands lands, MyColour colour) {
    for (const int land : Expand(lands)) board_.lands.at(land).colour = colour;
}

void BoardBuilder::ColourInTurn(Lands lands, MyColour first) {
    int turn = static_cast<int>(first);
    for (const int land : Expand(lands)) board_.lands.at(land).colour = kColours[turn++ % kColourCount];
}

void BoardBuilder::Path(MyColour colour, Lands lands) {
    const int row = static_cast<int>(colour);
    std::vector<int>& path = board_.paths.at(row);
    path = Expand(lands);
    // Counts back from the end of the lands, so all must be in place: of 96 lands the last 20 are
    // bases, and yellow, row 1, takes off from 76 + 5 = 81.
    path.insert(path.begin(), board_.BoardLandCount() + row * kBaseBlockSize);
}

void BoardBuilder::Fly(MyColour colour, int from, int to, Lands crashLands) {
    board_.flights.push_back({colour, from, to, Expand(crashLands)});
}

void BoardBuilder::Bomb(int land, Lands killLands) { board_.dangerZone = {land, Expand(killLands)}; }

void BoardBuilder::Face(int heading, Lands lands) {
    for (const MyColour colour : kColours) Face(colour, heading, lands);
}

void BoardBuilder::Face(MyColour colour, int heading, Lands lands) {
    for (const int land : Expand(lands)) board_.headings.at(land).at(static_cast<int>(colour)) = heading;
}

void BoardBuilder::FaceAllRound(int heading, Lands lands) {
    SetHeadingsAllRound(heading, lands, /*ownPathOnly=*/false);
}

void BoardBuilder::FaceOwnAllRound(int heading, Lands lands) {
    SetHeadingsAllRound(heading, lands, /*ownPathOnly=*/true);
}

void BoardBuilder::SetHeadingsAllRound(int heading, Lands lands, bool ownPathOnly) {
    for (const int redLand : Expand(lands)) {
        const int position = board_.PathPosition(MyColour::RED, redLand);
        for (int quarter = 0; quarter < kColourCount; ++quarter) {
            // A land off red's path has position -1, which at() rejects by throwing.
            const int land = board_.paths[quarter].at(position);
            // Headings grow counter-clockwise, so each clockwise quarter takes 90 off. Adding the
            // full turn keeps the result from going negative: red's 0 becomes 270 for yellow.
            const int turned = (heading - quarter * kQuarterTurn + kFullTurn) % kFullTurn;
            if (ownPathOnly) {
                Face(kColours[quarter], turned, {land});
            } else {
                Face(turned, {land});
            }
        }
    }
}

// Moves the board out, so a builder serves for one board.
Board BoardBuilder::Build() { return std::move(board_); }

}  // namespace hangars::rules

/*
 * Holds each board to a row of expected counts and to geometric rules, then checks chosen moves,
 * flights, colours and headings against tables. The EveryBoard tests run once per board number,
 * which picks both the board and its row in kShapes. Lands are numbered with the shared board
 * first and then five per colour, and each colour walks a path of land numbers that starts on a
 * land of its own. Coordinates have y pointing up, and headings run in degrees counter-clockwise
 * from up.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

#include <gtest/gtest.h>

#include "rules/board/Board.h"

namespace hangars::rules {
namespace {

using enum MyColour;

struct Shape {
    int boardLands;
    int pathLength;
    int colouredLands;
    int flights;
    // How far a land may lie from where a quarter turn carries red's; negative for no such symmetry.
    float symmetry;
};

// Indexed by board number. A board added without a row would be held to zeros, since the array
// fills up what is not listed.
constexpr std::array<Shape, kBoardCount> kShapes = {{
    {76, 57, 48, 4, 0},
    {52, 27, 28, 0, 0},
    {10, 8, 0, 0, -1},
    {52, 41, 32, 4, 4.5},
    {56, 42, 32, 8, 4},
    {21, 12, 0, 0, 4},
    {60, 33, 0, 0, 5},
    {80, 69, 64, 4, 3},
    {80, 61, 56, 0, 2.5},
    {96, 28, 0, 0, 4.5},
    {37, 19, 0, 4, 4},
    {83, 42, 0, 4, -1},
    {40, 26, 0, 0, 3.5},
    {28, 26, 0, 0, 2},
    {68, 48, 56, 0, 2},
    {40, 21, 0, 0, 3.5},
    {21, 11, 12, 0, 3},
}};

float Distance(const Land& a, const Land& b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Degrees between a heading and the way from one land to another.
float Deviation(int heading, const Land& from, const Land& to) {
    // Up is 0 and left is 90: a step from (0, 0) to (-10, 0) gives atan2(10, 0), which is 90.
    const float way = std::atan2(from.x - to.x, to.y - from.y) * 180 / std::numbers::pi_v<float>;
    // The remainder brings the gap into -180 to 180 before the sign goes. A step to the right
    // comes out as -90, which against a heading of 270 makes -360, and so a deviation of 0.
    return std::abs(std::remainder(way - static_cast<float>(heading), 360.0f));
}

class EveryBoard : public testing::TestWithParam<int> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so member initialisers may read
    // it.
    const Board& board = GetBoard(GetParam());
    const Shape& shape = kShapes[GetParam()];
};

INSTANTIATE_TEST_SUITE_P(Boards, EveryBoard, testing::Range(0, kBoardCount));

TEST_P(EveryBoard, KeepsTheCommonLayout) {
    EXPECT_EQ(board.number, GetParam());
    ASSERT_EQ(board.LandCount(), shape.boardLands + 20);
    EXPECT_EQ(std::ssize(board.flights), shape.flights);
    EXPECT_EQ(std::count_if(board.lands.begin(), board.lands.end(),
                            [](const Land& land) { return land.colour != NONE; }),
              shape.colouredLands);

    std::set<int> visited;
    for (const MyColour colour : kColours) {
        const std::vector<int>& path = board.Path(colour);
        ASSERT_EQ(std::ssize(path), shape.pathLength);
        // Board 0 has 76 shared lands, 0 to 75, so the colour with the value 2 starts on land 86.
        EXPECT_EQ(path.front(), shape.boardLands + 5 * static_cast<int>(colour));
        EXPECT_EQ(std::set<int>(path.begin(), path.end()).size(), path.size());
        visited.insert(path.begin() + 1, path.end());
    }
    // As many distinct lands as the board has, with the highest number one below that count, means
    // that the paths together leave no shared land out.
    EXPECT_EQ(std::ssize(visited), shape.boardLands);
    EXPECT_EQ(*visited.rbegin(), shape.boardLands - 1);
}

TEST_P(EveryBoard, HasRoomForEveryLand) {
    for (int a = 0; a < board.LandCount(); ++a) {
        EXPECT_LT(std::max(std::abs(board.lands[a].x), std::abs(board.lands[a].y)), 302) << a;
        // Keeping b below a takes each pair once and never compares a land with itself.
        for (int b = 0; b < a; ++b) EXPECT_GT(Distance(board.lands[a], board.lands[b]), 35) << a << ", " << b;
    }
}

TEST_P(EveryBoard, PlanesFaceTheNextLandWhichIsCloseBy) {
    const float longestStep = board.number == 1 || board.number == 3 ? 96 : 65;
    for (const MyColour colour : kColours) {
        const std::vector<int>& path = board.Path(colour);
        // The last land has no next one to face, so the loop stops one short of it.
        for (int position = 0; position + 1 < board.PathLength(); ++position) {
            const int land = path[position];
            const Land& here = board.lands[land];
            const Land& next = board.lands[path[position + 1]];
            EXPECT_LT(Distance(here, next), longestStep) << land;
            // The crossroads' planes wait beside their arm and turn as they set off.
            if (board.number == kDangerZoneBoard && position == 0) continue;
            // A heading in quarter turns is 45 degrees off a diagonal step, which still has to
            // pass.
            EXPECT_LT(Deviation(board.Heading(colour, land), here, next), 50) << land;
        }
        for (int plane = 0; plane < kPlanesPerColour; ++plane) {
            EXPECT_EQ(board.Heading(colour, board.ParkingLand(colour, plane)), 0);
        }
    }
}

TEST_P(EveryBoard, IsFairToAllColours) {
    for (int position = 0; position < board.PathLength(); ++position) {
        const int redLand = board.Path(RED)[position];
        // Starts on red's land and makes a quarter turn per colour. Turning red's exact spot, and
        // not the previous colour's land, keeps small offsets from adding up.
        Land expected = board.lands[redLand];
        for (const MyColour colour : kColours) {
            const int land = board.Path(colour)[position];
            EXPECT_EQ(board.lands[land].colour == colour, board.lands[redLand].colour == RED) << land;
            // The windmill's take-off lands match only after a half turn.
            if (shape.symmetry < 0 || (board.number == 10 && position == 0)) continue;

            EXPECT_LE(Distance(board.lands[land], expected), shape.symmetry) << land;
            // Going from (x, y) to (y, -x) is a quarter turn clockwise: (0, 100) at the top moves
            // to (100, 0) on the right. It has to happen before the skip for lands without a
            // flight, or the next colour would be compared with the wrong spot.
            expected = Land(expected.y, -expected.x);

            const Flight* flight = board.FlightFrom(colour, land);
            const Flight* redFlight = board.FlightFrom(RED, redLand);
            ASSERT_EQ(flight != nullptr, redFlight != nullptr) << land;
            if (!flight) continue;
            // Compared as positions along each colour's own path, because the land numbers differ
            // from colour to colour.
            EXPECT_EQ(board.PathPosition(colour, flight->to), board.PathPosition(RED, redFlight->to));
        }
    }
}

TEST_P(EveryBoard, CrashLandsLieUnderTheirFlight) {
    for (const Flight& flight : board.flights) {
        const Land& from = board.lands[flight.from];
        const Land& to = board.lands[flight.to];
        for (const int crashLand : flight.crashLands) {
            const Land& land = board.lands[crashLand];
            // Passing through a land on the straight line adds no length. On a flight of 100
            // units, a land halfway and 5 to the side adds just under 0.5 and passes, while one 6
            // to the side adds about 0.72 and fails.
            EXPECT_LT(Distance(from, land) + Distance(land, to) - Distance(from, to), 0.5) << crashLand;
        }
    }
}

TEST(Board, AnUnknownNumberGivesTheClassicBoard) {
    EXPECT_EQ(GetBoard(-1).number, 0);
    EXPECT_EQ(GetBoard(kBoardCount).number, 0);
}

TEST(Board, MovesFollowThePathAndTurnBackAtTheDestination) {
    // Yellow on land 3 of board 2 takes 4 steps and stands on land 3 again: two to the destination
    // and two back. A path holds no land twice, so ending where it began shows that the plane
    // turned halfway.
    const struct {
        int board;
        MyColour colour;
        int from, steps, to;
    } moves[] = {
        {0, RED, 45, 4, 49},   {0, RED, 55, 6, 53},   {0, RED, 77, 3, 1},   {1, RED, 52, 4, 33},
        {1, BLUE, 37, 5, 36},  {2, RED, 4, 6, 2},     {2, YELLOW, 3, 4, 3}, {3, RED, 38, 5, 35},
        {4, RED, 39, 3, 38},   {5, RED, 9, 4, 7},     {6, RED, 41, 5, 38},  {7, RED, 69, 4, 64},
        {8, GREEN, 41, 3, 79}, {8, RED, 62, 5, 68},   {9, BLUE, 31, 3, 12}, {10, YELLOW, 25, 6, 3},
        {11, BLUE, 45, 6, 51}, {12, YELLOW, 1, 4, 1}, {13, RED, 22, 3, 23}, {14, RED, 23, 4, 63},
        {14, RED, 46, 3, 45},  {15, GREEN, 2, 5, 1},  {16, BLUE, 1, 6, 3},  {16, RED, 1, 4, 4},
    };
    for (const auto& move : moves) {
        EXPECT_EQ(GetBoard(move.board).LandAfter(move.colour, move.from, move.steps), move.to)
            << "board " << move.board << " from " << move.from;
    }
}

TEST(Board, OnlyTheRightColourFliesFromAFlyPoint) {
    // Stands for the null that FlightFrom returns when a plane has no flight from that land. Rows
    // that list no crash lands expect none, whether there is no flight or one that crosses
    // nothing.
    constexpr int kStays = -1;
    const struct {
        int board;
        MyColour colour;
        int from, to;
        std::vector<int> crashLands;
    } cases[] = {
        {0, GREEN, 4, 16, {60}},
        {0, RED, 4, kStays},
        {3, GREEN, 0, 18, {36, 37, 38, 44, 45, 46}},
        {4, YELLOW, 33, 1, {36}},
        {4, RED, 4, 12, {43}},
        {4, RED, 33, kStays},
        {7, RED, 32, 44},
        {10, RED, 12, 0},
        {10, GREEN, 12, kStays},
        {11, YELLOW, 49, 32, {58, 65, 72, 79}},
        {11, BLUE, 48, 33, {59, 66, 73, 80}},
        {11, GREEN, 50, 31, {57, 64, 71, 78}},
        {11, NONE, 47, 34, {60, 67, 74, 81}},
        {11, RED, 51, kStays},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "board " << c.board << " from " << c.from);
        const Flight* flight = GetBoard(c.board).FlightFrom(c.colour, c.from);
        EXPECT_EQ(flight ? flight->to : kStays, c.to);
        EXPECT_EQ(flight ? flight->crashLands : std::vector<int>{}, c.crashLands);
    }
}

TEST(Board, LandsHaveTheirColours) {
    const struct {
        int board, land;
        MyColour colour;
    } cases[] = {{0, 45, RED},   {0, 49, NONE},  {1, 9, RED},     {1, 13, NONE}, {3, 35, BLUE},
                 {4, 35, GREEN}, {7, 67, GREEN}, {8, 67, YELLOW}, {8, 45, NONE}, {14, 23, RED},
                 {14, 63, RED},  {14, 38, RED},  {14, 46, NONE},  {16, 10, RED}};
    for (const auto& c : cases) {
        EXPECT_EQ(GetBoard(c.board).lands[c.land].colour, c.colour)
            << "board " << c.board << " land " << c.land;
    }
}

TEST(Board, ColoursPartWaysOnSharedLands) {
    // One heading per colour, in the order of the colours' values. Land 96 of board 0 is one past
    // its last, 95, and every colour gets 0 there.
    const struct {
        int board, land;
        std::array<int, kColourCount> headings;
    } cases[] = {
        {0, 10, {0, 270, 0, 0}},       {0, 96, {0, 0, 0, 0}},          {1, 6, {0, 0, 0, 270}},
        {1, 41, {0, 90, 0, 270}},      {2, 4, {0, 180, 180, 0}},       {3, 8, {0, 270, 0, 0}},
        {4, 35, {180, 90, 90, 90}},    {5, 5, {180, 90, 0, 270}},      {6, 38, {90, 90, 90, 180}},
        {7, 64, {0, 90, 90, 90}},      {8, 7, {180, 270, 180, 180}},   {9, 18, {180, 180, 180, 270}},
        {10, 8, {180, 90, 0, 270}},    {11, 62, {90, 0, 90, 90}},      {12, 23, {180, 90, 90, 90}},
        {13, 5, {315, 270, 315, 315}}, {14, 46, {180, 270, 270, 270}}, {15, 25, {0, 180, 180, 180}},
        {16, 26, {0, 270, 180, 90}},
    };
    for (const auto& c : cases) {
        for (const MyColour colour : kColours) {
            EXPECT_EQ(GetBoard(c.board).Heading(colour, c.land), c.headings[static_cast<int>(colour)])
                << "board " << c.board << " land " << c.land;
        }
    }
}

}  // namespace
}  // namespace hangars::rules

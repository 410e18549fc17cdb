/*
 * Plays single moves on a MatchBoard and checks where the planes end up. Place sets up a position
 * directly, Move applies a roll with its jumps, flights and captures, and PlanesOf shows the
 * result.
 */
#include <gtest/gtest.h>

#include "rules/MatchBoard.h"

namespace hangars::rules {
namespace {

constexpr int kRed = 0;
constexpr int kBlue = 1;
// Where plane 0 of each colour parks; the others follow by index, so red's plane 1 stands on 78.
constexpr int kRedParking = 77;
constexpr int kBlueParking = 87;

TEST(MatchBoard, ARedPlaneWalksJumpsFliesAndCaptures) {
    const struct {
        const char* what;
        int from;
        int number;
        int blueFrom;
        int to;
        // A jump adds 4 and a flight 12. From 16 a roll of 1 reaches 17, flies to 29 and jumps to
        // 33; from 12 it reaches 13, jumps to 17 and flies to 29. In the last case the destination
        // is 57: 55 + 6 would be 61, 4 too far, so the plane walks back to 53.
        int blueTo;
    } cases[] = {
        {"a plain walk passes others by", 0, 3, 2, 3, 2},
        {"its own colour jumps once", 0, 1, 40, 5, 40},
        {"a capture ends the move before the jump", 0, 1, 1, 1, kBlueParking},
        {"a jump can capture", 0, 1, 5, 5, kBlueParking},
        {"a flight is followed by a jump", 16, 1, 40, 33, 40},
        {"a jump is followed by a flight and no second jump", 12, 1, 40, 29, 40},
        {"a crash under the flight costs the jump", 16, 1, 66, 29, kBlueParking},
        {"a capture on the fly point costs the flight", 16, 1, 17, 17, kBlueParking},
        {"another colour's fly point is a plain land", 0, 4, 40, 4, 40},
        {"steps beyond the destination are walked back", 55, 6, 40, 53, 40},
    };
    for (const auto& each : cases) {
        MatchBoard board(2);
        board.Place(kRed, 0, each.from);
        board.Place(kBlue, 0, each.blueFrom);

        board.Move(kRed, 0, each.number);

        EXPECT_EQ(board.PlanesOf(kRed)[0].land, each.to) << each.what;
        EXPECT_EQ(board.PlanesOf(kBlue)[0].land, each.blueTo) << each.what;
    }
}

TEST(MatchBoard, OnlyAnEvenNumberTakesOffAndItUsesTheWholeRoll) {
    MatchBoard board(4);
    for (int number = 1; number <= kDieFaces; ++number) EXPECT_EQ(board.CanMove(1, number), number % 2 == 0);

    board.Move(1, 2, 6);

    // The 6 is used up by taking off; the plane does not walk on from 81. An odd roll can move it
    // afterwards.
    EXPECT_EQ(board.PlanesOf(1)[2].land, 81);
    EXPECT_TRUE(board.CanMove(1, 2, 3));
    // Plane indexes start at 0, and one past the last plane is answered with false.
    EXPECT_FALSE(board.CanMove(1, 4, 6));
}

TEST(MatchBoard, APlaneThatHasArrivedStaysSo) {
    MatchBoard board(2);
    board.Place(kRed, 0, 55);
    board.Place(kRed, 1, 20);

    // 55 + 2 is exactly the destination, so plane 0 arrives and is then left alone by
    // SendPlanesHome.
    board.Move(kRed, 0, 2);
    board.SendPlanesHome(kRed);

    EXPECT_TRUE(board.PlanesOf(kRed)[0].hasArrived);
    EXPECT_FALSE(board.CanMove(kRed, 0, 2));
    EXPECT_EQ(board.PlanesOf(kRed)[1], (MatchBoard::Plane{.land = kRedParking + 1}));
    EXPECT_FALSE(board.HasFinished(kRed));
}

}  // namespace
}  // namespace hangars::rules

/*
 * Checks which plane the computer moves for a given roll and difficulty. Each test places planes
 * on a SeatedBoard, asks red's seat through Choose, and compares the index of the chosen plane or
 * the score that the choice left on it. Blue's planes matter as targets and as threats. Lands and
 * scores are tied to the board number in use.
 */
#include <set>

#include <gmock/gmock.h>

#include "SeatedBoard.h"

namespace hangars {
namespace {

using enum Difficulty;
using Lands = SeatedBoard::Lands;

constexpr int kHome = SeatedBoard::kHome;
constexpr int kDone = SeatedBoard::kFinished;
// The same value as kHome with another meaning: this is a plane index, that is a place on the
// board.
constexpr int kNoPlane = -1;
constexpr Lands kAllHome = {kHome, kHome, kHome, kHome};

// Choosing also writes a score to the planes it weighs, which the scoring tests read afterwards.
int Choose(const SeatedBoard& board, int roll, Difficulty difficulty) {
    const PlaneController* plane =
        board.Red().GetSuitablePlaneToMove(board.Map(), board.Seats(), roll, difficulty);
    return plane ? plane->index : kNoPlane;
}

// A 6 takes off, so the parked plane 2 goes. A 3 does not, which leaves planes 0 and 3. Fifty
// draws make it very unlikely that one of the two never comes up.
TEST(ComputerChoice, EasyTakesOffWhenItCanAndOtherwisePicksAnyPlaneOnTheWay) {
    SeatedBoard board;
    board.Place(board.Red(), {10, kDone, kHome, 20});
    board.Place(board.Blue(), {16, kHome, kHome, kHome});
    EXPECT_EQ(Choose(board, 6, EASY), 2);

    std::set<int> chosen;
    for (int i = 0; i < 50; ++i) chosen.insert(Choose(board, 3, EASY));
    EXPECT_THAT(chosen, testing::ElementsAre(0, 3));
}

TEST(ComputerChoice, NoPlaneIsChosenWhenNoneCanMove) {
    SeatedBoard board;
    board.Place(board.Red(), {kDone, kHome, kHome, kDone});
    for (const Difficulty difficulty : {EASY, NORMAL, HARD, Cheat}) {
        EXPECT_EQ(Choose(board, 5, difficulty), kNoPlane);
    }
}

// Red's first plane stands on `land`, and its other planes on `friends`.
TEST(ComputerChoice, ScoresAMove) {
    const struct {
        const char* what;
        int board, land, roll, normal, hard;
        Lands enemies = kAllHome;
        int friends = kHome;
    } cases[] = {
        {"plain move", 0, 20, 2, 5, 5},
        {"five steps", 0, 22, 5, 10, 5},
        {"jump, seven steps in all", 0, 22, 3, 10, 10},
        {"jump, nine steps in all", 0, 20, 5, 10, 15},
        {"flight and jump, from an exposed land", 0, 16, 1, 10, 22},
        {"capture", 0, 20, 2, 9, 25, {22, kHome, kHome, kHome}},
        {"capture of four", 0, 20, 2, 21, 55, {22, 22, 22, 22}},
        {"joining a stack of three", 0, 20, 2, 23, 35, kAllHome, 22},
        {"finish", 0, 55, 2, 15, 25},
        {"bounce from four steps out", 0, 53, 6, 1, 1},
        {"bounce from three steps out", 0, 54, 4, 5, 15},
        {"homeward", 0, 46, 1, 5, 15},
        {"forty steps to go", 0, 15, 1, 5, 2},
        {"enemy five behind", 0, 20, 2, 5, 18, {15, kHome, kHome, kHome}},
        {"enemy nine behind", 0, 20, 2, 5, 7, {11, kHome, kHome, kHome}},
        {"enemy behind, across the ring's seam", 0, 2, 1, 5, 18, {50, kHome, kHome, kHome}},
        {"overtaking", 0, 20, 3, 5, 2, {22, kHome, kHome, kHome}},
        {"overtaking across the ring's seam", 0, 48, 5, 10, 12, {0, kHome, kHome, kHome}},
        {"safe in the lane", 0, 52, 5, 20, 25, {50, kHome, kHome, kHome}},
        {"enemy behind on the small ring", 1, 2, 1, 5, 18, {34, kHome, kHome, kHome}},
        {"overtaking on a plain board", 6, 10, 5, 10, 2, {12, kHome, kHome, kHome}},
        {"overtaking two stops at one point", 6, 10, 5, 10, 1, {12, 13, kHome, kHome}},
        {"no fleeing on a plain board", 6, 10, 2, 5, 5, {8, kHome, kHome, kHome}},
        {"homeward on a plain board", 6, 20, 2, 5, 15},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SeatedBoard board(c.board);
        board.util.isStackMode = true;
        board.Place(board.Red(), {c.land, c.friends, c.friends, c.friends});
        board.Place(board.Blue(), c.enemies);

        for (const Difficulty difficulty : {NORMAL, HARD, Cheat}) {
            Choose(board, c.roll, difficulty);
            // Plane 0 is the one under test, whichever plane was chosen. HARD and Cheat share a
            // column because they score alike.
            EXPECT_EQ(board.Red().planes[0]->score, difficulty == NORMAL ? c.normal : c.hard);
        }
    }
}

// With this setting 2 and 4 take off as well. On a 6 the plane on 20 wins. On a 4 the parked
// planes 1 and 3 score the same, and the lower index is kept.
TEST(ComputerChoice, WeighsTakingOffAgainstMovingOnAndKeepsTheEarlierOfEquals) {
    SeatedBoard board;
    board.util.SetTakeOffNumbers(3);
    board.Place(board.Red(), {kDone, kHome, 20, kHome});

    EXPECT_EQ(Choose(board, 6, NORMAL), 2);
    EXPECT_EQ(Choose(board, 4, NORMAL), 1);
    EXPECT_EQ(Choose(board, 2, HARD), 1);
    EXPECT_EQ(board.Red().planes[1]->score, 11);
}

// A lower z is nearer the top, so plane 2 is picked. In stack mode the parent links decide
// instead: 2 follows 0 and 0 follows 1, which makes 1 the leader.
TEST(ComputerChoice, MovesTheTopOfAPileOrTheLeaderOfAStack) {
    SeatedBoard board;
    const auto& red = board.Red().planes;
    board.Place(board.Red(), {20, 20, 20, kDone});
    red[2]->gameObject->localPosition.z -= 1;
    EXPECT_EQ(Choose(board, 2, NORMAL), 2);

    board.util.isStackMode = true;
    red[0]->parentObj = red[1];
    red[2]->parentObj = red[0];
    EXPECT_EQ(Choose(board, 2, NORMAL), 1);
}

// No frame runs after Destroy, so the choice itself must pass over the plane that is going. Plane
// 0 then wins over plane 1 at the same height, and in stack mode it is chosen although its leader
// is going.
TEST(ComputerChoice, PassesOverAPlaneOnThePileThatIsGoing) {
    SeatedBoard board;
    const auto& red = board.Red().planes;
    board.Place(board.Red(), {20, 20, 20, kDone});
    red[2]->gameObject->localPosition.z -= 1;
    red[2]->gameObject->Destroy();
    EXPECT_EQ(Choose(board, 2, NORMAL), 0);

    board.util.isStackMode = true;
    red[0]->parentObj = red[1];
    red[1]->gameObject->Destroy();
    EXPECT_EQ(Choose(board, 2, NORMAL), 0);
}

}  // namespace
}  // namespace hangars

/*
 * Checks the boards' geometry: stepping along a path, taking off, flying, the planes that a flight
 * hits, and the bomb of the danger zone. Maps come either from MapBase::Create in a launched
 * BareGame or from a SeatedBoard that also holds planes. InitLands reads the settings in GameUtil,
 * so a changed switch takes effect when it is called again. The bomb tests also run frames,
 * because its bar is animated.
 */
#include <gmock/gmock.h>

#include "SeatedBoard.h"
#include "game/entity/BomberLand.h"
#include "game/entity/MapBase.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using enum MyColour;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHome = SeatedBoard::kHome;

// GetNextLandIndex keeps its direction in isBackwarding, so the flag has to live through the whole
// roll and start afresh for the next one. The last land is not used as a start.
TEST(MapBase, SteppingAndMovingAtOnceAgreeEverywhere) {
    BareGame game;
    game.Launch();
    for (int number = 0; number < rules::kBoardCount; ++number) {
        const std::unique_ptr<MapBase> map = MapBase::Create(number);
        map->InitLands();
        ASSERT_EQ(map->mapIndex, number);
        const int highestRoll = number == rules::kClassicBoard ? 12 : 6;

        for (const MyColour colour : rules::kColours) {
            for (int position = 0; position + 1 < map->pathLength; ++position) {
                const int start = map->paths[static_cast<int>(colour)][position];
                int land = start;
                bool isBackwarding = false;
                for (int roll = 1; roll <= highestRoll; ++roll) {
                    land = map->GetNextLandIndex(colour, land, isBackwarding);
                    ASSERT_EQ(map->GetLandIndexAfterMovingSpecifiedSteps(colour, true, start, roll), land)
                        << "board " << number << " from " << start << " by " << roll;
                    // From two lands before the end of the array, a 1 lands on the final land and
                    // still counts as forward. A 2 turns back.
                    ASSERT_EQ(isBackwarding, position + roll >= map->pathLength);
                }
            }
        }
    }
}

// A plane that has not taken off goes to land 20 on a 5, with no steps counted along the path.
// Land 1 is the end of blue's path here, so a plane on it has 0 steps left.
TEST(MapBase, AParkedPlaneReachesItsTakeOffLandWithAnyRoll) {
    SeatedBoard board(2);
    const MapBase& map = board.Map();
    PlaneController& plane = *board.Blue().planes[3];

    EXPECT_EQ(plane.currentLandIndex, 24);
    EXPECT_EQ(map.GetLandIndexAfterMovingSpecifiedSteps(BLUE, false, 24, 5), 20);
    EXPECT_EQ(map.GetTakeOffIndex(BLUE, true), -1);
    EXPECT_EQ(map.GetRemainingStepsToWin(plane), 8);
    EXPECT_EQ(map.GetPlaneStartIndex(NONE), 1);

    board.Place(board.Blue(), {kHome, kHome, kHome, 1});
    EXPECT_EQ(map.GetRemainingStepsToWin(plane), 0);
    // With -1 the plane's own land is judged. With 6 that land is judged instead, although the
    // plane stands on its last one.
    EXPECT_TRUE(map.CheckHasDestinationReached(plane, -1));
    EXPECT_FALSE(map.CheckHasDestinationReached(plane, 6));
}

// Number 99 yields the classic board. On board 3 land 9 is a fly point for red and leads to 27,
// yet IsFlyPoint denies it, so an estimate built on IsFlyPoint leaves the flight out. Land 10 has
// no flight and gives 0.
TEST(MapBase, OnlyTheClassicBoardNamesItsFlyPointsToTheEstimate) {
    BareGame game;
    game.Launch();
    const auto classic = MapBase::Create(99);
    const auto square = MapBase::Create(3);

    EXPECT_TRUE(classic->IsFlyPoint(4));
    EXPECT_FALSE(classic->IsFlyPoint(16));
    EXPECT_TRUE(square->IsAtFlyPoint(RED, 9));
    EXPECT_FALSE(square->IsFlyPoint(9));
    EXPECT_EQ(square->GetIndexAfterFlying(9), 27);
    EXPECT_EQ(square->GetIndexAfterFlying(10), 0);
    EXPECT_EQ(classic->GetLandAt(0), nullptr);
    EXPECT_THAT(classic->boundaryAfterZoom, ElementsAre(-160, 160, -160, 160));
    EXPECT_THAT(square->boundaryAfterZoom, ElementsAre(-160, 160, -103, 216));
}

// The order is part of the result: by land along the flight first (36, 38, 44), then by seat and
// plane on the same land. The planes on 35, 39 and 47 are missed. Land 35 ends no flight, so
// nothing is hit.
TEST(MapBase, AFlightHitsThePlanesUnderItLandByLand) {
    SeatedBoard board(3);
    const auto& red = board.Red().planes;
    const auto& blue = board.Blue().planes;
    board.Place(board.Red(), {38, 39, 36, 35});
    board.Place(board.Blue(), {44, kHome, 47, 44});

    EXPECT_THAT(board.Map().GetPlanesCrashedInLandingLane(board.Seats(), 18),
                ElementsAre(red[2].Get(), red[0].Get(), blue[0].Get(), blue[3].Get()));
    EXPECT_THAT(board.Map().GetPlanesCrashedInLandingLane(board.Seats(), 35), IsEmpty());
}

TEST(MapBase, OnTheSharedTrunkAFlightSendsHomeEveryPlaneInTheLanesItCrosses) {
    SeatedBoard board(11);
    const auto& red = board.Red().planes;
    const auto& blue = board.Blue().planes;
    // The flight from 48 to 33 crosses the four lanes at 59, 66, 73 and 80: red's own lane too.
    board.Place(board.Red(), {59, kHome, 33, kHome});
    // The plane on 72 stands one land short of the crossing at 73 and is spared, as is red's plane
    // on the landing land 33.
    board.Place(board.Blue(), {73, 80, 66, 72});

    EXPECT_THAT(board.Map().GetPlanesCrashedInLandingLane(board.Seats(), 33),
                ElementsAre(red[0].Get(), blue[2].Get(), blue[0].Get(), blue[1].Get()));
    board.Place(board.Blue(), {kHome, kHome, kHome, kHome});
    board.Place(board.Red(), {kHome, kHome, 33, kHome});
    EXPECT_THAT(board.Map().GetPlanesCrashedInLandingLane(board.Seats(), 33), IsEmpty());
}

// Without stacks the ignored plane 0 is left out and the moving plane 2 stays in. With stacks it
// is the other way round: plane 0 is listed although it was passed as ignored.
TEST(MapBase, StackModeLeavesOutTheMovingPlanesInPlaceOfTheIgnoredOne) {
    SeatedBoard board;
    const auto& red = board.Red().planes;
    board.Place(board.Red(), {7, 7, 7, 8});
    red[2]->isMoving = true;

    EXPECT_THAT(board.Map().GetPlayerPlanesOnLand(board.Red(), 7, red[0]),
                ElementsAre(red[1].Get(), red[2].Get()));
    board.util.isStackMode = true;
    EXPECT_THAT(board.Map().GetPlayerPlanesOnLand(board.Red(), 7, red[0]),
                ElementsAre(red[0].Get(), red[1].Get()));
    EXPECT_FALSE(board.Map().IsPlayerPlanesFinishedMove(board.Red()));
    EXPECT_TRUE(board.Map().IsPlayerPlanesFinishedMove(board.Blue()));
}

TEST(DangerZone, OnlyTheCrossroadsHaveABombAndOnlyWhenItIsSwitchedOn) {
    SeatedBoard board(16);
    MapBase& map = board.Map();
    EXPECT_THAT(map.bomberLands, IsEmpty());
    EXPECT_TRUE(map.PointToFlyDirection(26));
    EXPECT_FALSE(map.PointToFlyDirection(27));

    // The constructor of SeatedBoard ran InitLands with the switch off, so the lands must be set
    // up again. Doing it twice shows that the bombs are replaced, not added to.
    board.util.isDangerZoneEnable = true;
    map.InitLands();
    map.InitLands();
    ASSERT_EQ(map.bomberLands.size(), 1U);
    EXPECT_THAT(map.GetBomberLandByLandIndex(16)->killLands, ElementsAre(3, 4, 11, 12, 16));
    EXPECT_EQ(map.GetBomberLandByLandIndex(3), nullptr);

    const auto other = MapBase::Create(5);
    other->InitLands();
    EXPECT_THAT(other->bomberLands, IsEmpty());
}

// With a limit of three the bar is full after two landings, so one landing fills 1 / 2 of it. The
// third sets the bomb off, empties the bar and stops the pulse at the colour it had.
TEST(DangerZone, TheBarFillsThenPulsesUntilTheThirdLandingSetsTheBombOff) {
    BareGame game;
    game.Launch();
    GameObject& display = Scene::Get().CreateRoot("Bomb");
    const ui::Sprite& bar = display.CreateChild("ProgressBar").Add<ui::Sprite>();
    BomberLand bomb(16, 3, {16});
    bomb.AssignDisplay(display);

    EXPECT_FALSE(bomb.StepAndExplode(1));
    game.Wait(1.1F);
    EXPECT_FLOAT_EQ(bar.fillAmount, 0.5F);

    // The second round shows that the pulse starts afresh from green.
    for (int round = 0; round < 2; ++round) {
        // Brings the count to two in either round: by one landing in the first, where one was
        // already counted, and by as many as the blast left to make up in the second.
        EXPECT_FALSE(bomb.StepAndExplode(2 - bomb.counter));
        game.Wait(1.5F);
        EXPECT_FLOAT_EQ(bar.fillAmount, 1);
        // Halfway between the red values 78 and 255, which is about 0.65 on a scale of one.
        EXPECT_NEAR(bar.colour.r, (78 + 255) / 2.0 / 255, 0.02);

        EXPECT_TRUE(bomb.StepAndExplode(1));
        bomb.Explode();
        const Colour paused = bar.colour;
        game.Wait(1.1F);
        EXPECT_FLOAT_EQ(bar.fillAmount, 0);
        EXPECT_EQ(bar.colour, paused);
    }
}

TEST(DangerZone, ABombWithoutABarStillGoesOff) {
    BareGame game;
    game.Launch();
    BomberLand bomb(16, 3, {16});
    // Already past the limit of three, so the bomb must go off at or above the limit and not just
    // when the count equals it.
    bomb.counter = 7;
    bomb.AssignDisplay(Scene::Get().CreateRoot("Empty"));

    EXPECT_TRUE(bomb.StepAndExplode(1));
}

}  // namespace
}  // namespace hangars

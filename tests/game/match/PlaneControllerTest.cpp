/*
 * Puts planes in a given position, rolls a given number and compares where they end up. A table
 * covers the landing rules, and further tests cover the statistics, the bomb, stacks at low frame
 * rates and the order inside a stack. Bomb positions are written to a save and continued from it,
 * the rest start directly. The last test asks for an estimate of a move without making it, in the
 * form the computer uses.
 */
#include <gtest/gtest.h>

#include "game/entity/BomberLand.h"
#include "game/entity/MapBase.h"
#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "support/Driver.h"

namespace hangars {
namespace {

constexpr int kHangar = Position::kHangar;
constexpr int kDone = Position::kDone;

constexpr LocalSetup kClassic{.red = Seat::Human, .blue = Seat::Human};
constexpr LocalSetup kStacking{.red = Seat::Human, .blue = Seat::Human, .stack = true};
constexpr LocalSetup kColumn{.red = Seat::Human, .blue = Seat::Human, .board = 2};
constexpr LocalSetup kTrunk{.red = Seat::Human, .blue = Seat::Human, .board = 11};
constexpr LocalSetup kDangerZone{
    .red = Seat::Human, .yellow = Seat::Human, .board = 16, .stack = true, .dangerZone = true};

// The counter says how many landings the bomb has had since it last went off. It is stored beside
// the position and takes effect when the saved game is continued.
void StartWithBombAt(Driver& game, int counter, const Position& position) {
    position.Save(kDangerZone, MyColour::RED);
    LocalSaveUtil::SaveValue("dzp", counter);
    game.ContinueLocal();
}

// Reads the counter of the running match, while other tests read the stored dzp.
int BombCounter(Driver& game) { return game.Match().map->bomberLands.front()->counter; }

TEST(Plane, LandsByTheRules) {
    struct Case {
        const char* rule;
        LocalSetup setup;
        // Planes and seats left out are in their hangar. An expected {{1}} therefore also says
        // that the captured blue planes have gone home.
        Position before;
        int roll;
        Position after;
    };
    // Some ways in full: from 0 a 1 reaches 1, red's own colour, and jumps to 5. From 12 it goes
    // by 13 to the fly point at 17 and on to 29. From 16 it reaches 17, flies to 29 and jumps to
    // 33. A capture or a crash on the way ends the move there. From 55 a 5 takes two steps to 57
    // and three back to 54.
    const std::vector<Case> cases = {
        {"a take-off uses the whole roll", kClassic, {}, 4, {{76}}},
        {"passing captures nothing", kClassic, {.red = {0}, .blue = {1}}, 2, {.red = {2}, .blue = {1}}},
        {"its own colour makes it jump, once", kClassic, {{0}}, 1, {{5}}},
        {"a jump onto the fly point flies on", kClassic, {{12}}, 1, {{29}}},
        {"a flight is followed by a jump", kClassic, {{16}}, 1, {{33}}},
        {"a capture takes the pile and bars the jump", kClassic, {.red = {0}, .blue = {1, 1}}, 1, {{1}}},
        {"a jump captures", kClassic, {.red = {0}, .blue = {5}}, 1, {{5}}},
        {"a landing-lane crash bars the jump", kClassic, {.red = {16}, .blue = {66}}, 1, {{29}}},
        {"a flight crashes and captures", kClassic, {.red = {16}, .blue = {66, 29}}, 1, {{29}}},
        {"a flight crashes its own colour too", kTrunk, {{46, 60}}, 1, {{34}}},
        {"it walks back from the destination", kClassic, {{55}}, 5, {{54}}},
        {"an exact roll finishes", kClassic, {{55}}, 2, {{kDone}}},
        {"a capture on the destination does not finish", kColumn, {.red = {5}, .blue = {6}}, 1, {{6}}},
        {"without stacking a pile does not block", kClassic, {{0, 1}}, 1, {{5, 1}}},
        {"with stacking it does", kStacking, {{0, 1}}, 1, {{1, 1}}},
        {"a stack flies and jumps as one", kStacking, {{16, 16, kHangar, 16}}, 1, {{33, 33, kHangar, 33}}},
        {"a stack stays where it captures", kStacking, {.red = {0, 0, 0}, .blue = {1}}, 1, {{1, 1, 1}}},
        {"a stack stays after a crash", kStacking, {.red = {16, 16, 16}, .blue = {66}}, 1, {{29, 29, 29}}},
    };
    Driver game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rule);
        game.StartLocal(c.setup, c.before);

        game.RollAndMove(c.roll, /*plane=*/0);

        EXPECT_EQ(Position::Of(game.Match()), c.after);
        // No roll in the table is a 6, so the turn has to pass to blue after each move.
        EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
    }
}

TEST(Plane, CountsStepsFlightsAndCapturesButNotLandingLaneCrashes) {
    Driver game;
    game.StartLocal(kClassic, {.red = {10}, .blue = {66, 29, 29}});

    game.RollAndMove(3, /*plane=*/0);

    const MatchRecord saved(/*isRestore=*/true);
    // The plane goes from 10 to 13, jumps to 17 and flies to 29. The steps are the 3 rolled and
    // one each for the jump and the flight, and those two are also the 2 in flyTimes. The captures
    // are the two planes on 29, while the one hit on 66 is left out.
    EXPECT_EQ(saved.totalSteps, (MatchRecord::Counts{5, 0, 0, 0}));
    EXPECT_EQ(saved.flyTimes, (MatchRecord::Counts{2, 0, 0, 0}));
    EXPECT_EQ(saved.killedPlaneCount, (MatchRecord::Counts{2, 0, 0, 0}));
    EXPECT_EQ(saved.beingKilledPlaneCount, (MatchRecord::Counts{0, 0, 2, 0}));
}

TEST(Plane, TheThirdLandingOnTheBombClearsTheLandsAroundIt) {
    Driver game;
    StartWithBombAt(game, 1, {.red = {2, 4, 5}, .yellow = {11, 12}});

    // Red's landing on 4 brings the counter from 1 to 2. The next move is yellow's, from 11, and
    // is the third landing: the planes on 4 go home with both yellow ones, the red one on 5 stays,
    // and the counter starts again from 0.
    game.RollAndMove(2, /*plane=*/0);
    EXPECT_EQ(LocalSaveUtil::GetInt("dzp", -1), 2);
    game.RollAndMove(1, /*plane=*/0);

    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {kHangar, kHangar, 5}}));
    EXPECT_EQ(LocalSaveUtil::GetInt("dzp", -1), 0);
    EXPECT_EQ(game.CurrentColour(), MyColour::RED);
}

TEST(Plane, EveryPlaneOfAStackCountsAsALandingOnTheBomb) {
    Driver game;
    StartWithBombAt(game, 0, {.red = {3, 3, 3, 3}});

    game.RollAndMove(1, /*plane=*/0);

    EXPECT_EQ(Position::Of(game.Match()), Position{});
    // Four planes land one after another. The third sets the bomb off and returns the counter to
    // 0, and the fourth leaves it at 1.
    EXPECT_EQ(BombCounter(game), 1);
}

TEST(Plane, AFollowerBombedInMidAirStillReportsItsNextMove) {
    Driver game;
    game.frameSeconds = 1.0 / 30;
    // With the counter at 2 the first plane to land sets off the bomb while the others are still
    // on their way.
    StartWithBombAt(game, 2, {.red = {3, 3, 3, 3}, .yellow = {16}});
    game.RollAndMove(1, /*plane=*/0);
    ASSERT_EQ(Position::Of(game.Match()), Position{});

    // The last follower takes off, and then follows again.
    for (const auto& [roll, plane] : {std::pair(2, 3), std::pair(2, 0), std::pair(2, 0)}) {
        // This roll is yellow's, which has no plane out and cannot leave the hangar with a 1, so
        // red is on again. Red then brings out planes 3 and 0 and moves them as a stack.
        game.Roll(1);
        game.RollAndMove(roll, plane);
    }

    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {4, kHangar, kHangar, 4}}));
    // The turn passes once the moving planes have reported their arrival. A follower that stayed
    // silent would hold it up.
    EXPECT_EQ(game.CurrentColour(), MyColour::YELLOW);
}

TEST(Plane, FourStackedPlanesThatFinishTogetherEndTheGameAtAnyFrameRate) {
    for (const int framesPerSecond : {60, 15, 7, 3}) {
        SCOPED_TRACE(framesPerSecond);
        Driver game;
        game.StartLocal(kStacking, {.red = {54, 54, 54, 54}});
        // The roll is made before the frame rate changes, so that the move alone runs at the slow
        // rate. A 3 takes the whole stack from 54 to 57.
        game.Roll(3);
        game.frameSeconds = 1.0 / framesPerSecond;

        game.MovePlane(0);

        EXPECT_TRUE(game.Match().IsGameEnded());
        // At a low rate several planes can arrive within one frame. The count of flying planes
        // must still come down to exactly 0.
        EXPECT_EQ(GameUtil::GetInstance().planesFlyingCount, 0);
    }
}

TEST(Plane, ARestoredStackIsChainedInPlaneOrderAndEachMoveReversesIt) {
    Driver game;
    game.StartLocal(kStacking, {.red = {2, kHangar, 2, 2}});
    const auto saveStrings = [&game] {
        std::vector<std::string> strings;
        for (const auto& plane : game.Match().players[0]->planes) strings.push_back(plane->ToSaveString());
        return strings;
    };
    // The last two digits are a plane's neighbours in the chain, with 9 where there is none. 92,
    // 03 and 29 make the chain 0, 2, 3, and plane 1 in its hangar has 99.
    EXPECT_EQ(saveStrings(), (std::vector<std::string>{"77#YN92", "78#NN99", "79#YN03", "80#YN29"}));

    game.RollAndMove(1, /*plane=*/3);

    // The plane that was last now leads: 92 for plane 3, 30 for plane 2 and 29 for plane 0 read as
    // 3, 2, 0.
    EXPECT_EQ(saveStrings(), (std::vector<std::string>{"77#YN29", "78#NN99", "79#YN30", "80#YN92"}));
}

TEST(Plane, EstimatesAMoveForTheComputer) {
    struct Case {
        const char* move;
        Position position;
        int roll;
        // The land, the weighted steps, the planes sent home, the planes joined, and whether it finishes.
        std::array<int, 5> estimate;
    };
    // The steps count once for each plane in the pile, so a 4 with three planes makes 12. A flight
    // over blue's lane gives 1 and 12, which is 13, with the plane hit there among those sent home
    // and no jump added. A take-off counts no steps.
    const std::vector<Case> cases = {
        {"a take-off onto a pile", {{kHangar, 76, 76}}, 6, {76, 0, 0, 2, false}},
        {"a pile of three", {{2, 2, 2}}, 4, {6, 12, 0, 0, false}},
        {"a jump that captures", {.red = {0}, .blue = {5, 5}}, 1, {5, 5, 2, 0, false}},
        {"a capture in place of the jump", {.red = {0}, .blue = {1}}, 1, {1, 1, 1, 0, false}},
        {"a jump and a flight", {{12}}, 1, {29, 17, 0, 0, false}},
        {"a flight and a jump", {{16}}, 1, {33, 17, 0, 0, false}},
        {"a flight over the landing lane", {.red = {16}, .blue = {66}}, 1, {29, 13, 1, 0, false}},
        {"the finish", {{55}}, 2, {57, 2, 0, 0, true}},
    };
    Driver game;
    for (const Case& c : cases) {
        game.StartLocal(kStacking, c.position);
        PlaneController& plane = *game.Match().players[0]->planes[0];

        // The call returns the land and leaves the other four results in the plane's fields, so it
        // has to come before they are read.
        const int land = plane.GetLandIndexAfterMoving(c.roll);

        EXPECT_EQ((std::array<int, 5>{land, plane.stepsCanMove, plane.eatenPlaneCount, plane.canStacks,
                                      plane.willReachDestination}),
                  c.estimate)
            << c.move;
    }
}

}  // namespace
}  // namespace hangars

/*
 * Plays local matches through a Driver and checks the rules that decide whose turn it is and what
 * a roll may do. A test sets seats, and where needed plane positions and the colour to begin, with
 * StartLocal, then loads dice and taps as a person would. After letting game time pass it reads
 * the match back, as lands, positions, labels or the ranking. Steps depend on the ones before: a
 * roll opens a choice of plane, and the move that answers it passes the turn or keeps it. Settings
 * read from the save have to be written before StartLocal.
 */
#include <gtest/gtest.h>

#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "support/Driver.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr int kDone = Position::kDone;
constexpr LocalSetup kTwoPeople{.red = Seat::Human, .blue = Seat::Human};

TEST(LocalGame, ThirdSixSendsThePlanesOnTheWayHome) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});

    game.RollAndMove(6, /*plane=*/0);
    game.RollAndMove(6, /*plane=*/0);
    game.Roll(6);

    // Lands 77 to 80 are red's four places before take-off. Plane 0 left 77 with the first six and
    // flew on with the second, so finding it at 77 again shows that the third six took it back.
    EXPECT_EQ(game.Lands(MyColour::RED), (Lands{77, 78, 79, 80}));
    EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
    // The third six moves nothing forward but still counts as a rolled six, so the record holds 3
    // sixes and one run of three.
    EXPECT_EQ(GameUtil::GetInstance().matchRecord->rolled6Count[0], 3);
    EXPECT_EQ(GameUtil::GetInstance().matchRecord->roll3SixCount[0], 1);
}

TEST(LocalGame, ThirdSixWithNothingOnTheWayPassesTheTurn) {
    Driver game;
    // Two sixes take this plane from 43 to kDone. When the third six falls no red plane is on the
    // way, and the finished one must stay finished while the turn still passes.
    game.StartLocal(kTwoPeople, {.red = {43}});

    game.RollAndMove(6, /*plane=*/0);
    game.RollAndMove(6, /*plane=*/0);
    game.Roll(6);

    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {kDone}}));
    EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
}

TEST(LocalGame, UnlimitedSixesHaveNoThird) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human, .unlimitedSixes = true});

    // Four sixes in a row, one for each plane. Each brings its plane from its own place to land
    // 76, and red is still to roll after the fourth.
    for (int plane = 0; plane < 4; ++plane) game.RollAndMove(6, plane);

    EXPECT_EQ(game.Lands(MyColour::RED), (Lands{76, 76, 76, 76}));
    EXPECT_EQ(game.CurrentColour(), MyColour::RED);
}

TEST(LocalGame, OnlyAPersonsThirdSixBelowTheHardLevelIsDrawnAgain) {
    // Both levels get the same dice, a 6 with a 2 behind it. At NORMAL the third six is dropped
    // and the 2 is drawn in its place; at HARD the 6 stands.
    for (const auto& [difficulty, result] :
         {std::pair(Difficulty::NORMAL, 2), std::pair(Difficulty::HARD, 6)}) {
        Driver game;
        game.StartLocal({.red = Seat::Human, .blue = Seat::Human, .difficulty = difficulty});
        game.RollAndMove(6, /*plane=*/0);
        game.RollAndMove(6, /*plane=*/1);

        game.LoadDice(6, /*further=*/{2});
        game.Tap("BtnDice");
        game.Wait(0.5);

        EXPECT_EQ(game.Match().rolledNumber, result);
    }
}

TEST(LocalGame, ACheatingComputerRollsTwoDiceAndNeedsTwelveForABonus) {
    struct Case {
        const char* rule;
        int takeOff;
        int first;
        int second;
        int landOfPlane0;
        bool rollsAgain;
    };
    // The sum decides about leaving, the twelve about the bonus: 2 + 4 = 6 takes plane 0 to land
    // 76, but the turn passes. 6 + 6 earns another roll only if a plane can use it, so in the last
    // case plane 0 stays at 77 and blue is next.
    for (const Case& c : {Case{"a double six", 3, 6, 6, 76, true}, Case{"a sum of six", 3, 2, 4, 76, false},
                          Case{"a twelve that cannot move", 1, 6, 6, 77, false}}) {
        SCOPED_TRACE(c.rule);
        Driver game;
        game.StartLocal({.red = Seat::Computer,
                         .blue = Seat::Human,
                         .difficulty = Difficulty::Cheat,
                         .takeOff = c.takeOff});
        GameBoardController& match = game.Match();
        bool isPlayed = false;
        // rollPlayed marks the moment when the roll has been dealt with, including a roll that
        // moved nothing. Waiting for a changed land instead would hang in the third case.
        match.rollPlayed.Subscribe(match, [&](const PlaneController*) { isPlayed = true; });

        // The second die flicks through nine faces before it settles.
        game.LoadDice(c.first, std::vector(10, c.second));
        game.WaitUntil([&] { return isPlayed; });

        EXPECT_EQ(match.rolledNumber, c.first + c.second);
        EXPECT_EQ(game.Lands(MyColour::RED)[0], c.landOfPlane0);
        EXPECT_EQ(game.CurrentColour(), c.rollsAgain ? MyColour::RED : MyColour::BLUE);
        // The second die stays in sight while red has its bonus roll to come, and goes when the
        // turn passes to blue.
        EXPECT_EQ(match.secondDice->ActiveSelf(), c.rollsAgain);
    }
}

TEST(LocalGame, TheScreenSaysWhoseTurnItIsAndWhatToTap) {
    Driver game;
    game.StartLocal({.yellow = Seat::Human, .green = Seat::Computer}, {.yellow = {13}}, MyColour::YELLOW);
    const GameBoardController& match = game.Match();
    const auto glows = [&match] {
        return std::count_if(match.imgPlaneGlowList.begin(), match.imgPlaneGlowList.end(),
                             [](const GameObject* glow) { return glow->ActiveSelf(); });
    };
    EXPECT_EQ(game.TextOf("LblSeat"), "Yellow");
    EXPECT_EQ(game.TextOf("LblPrompt"), "Tap the die");

    game.Roll(3);
    game.Step();
    EXPECT_EQ(game.TextOf("LblPrompt"), "Pick a plane");
    EXPECT_EQ(match.btnDiceImg->sprite, "dice_3");
    // Only plane 0, on land 13, can use a 3. The other three have not taken off, so they must not
    // glow.
    EXPECT_EQ(glows(), 1);

    game.TapPlane(MyColour::YELLOW, 0);
    game.WaitUntil([&] { return game.CurrentColour() == MyColour::GREEN; });
    game.Wait(0.1);
    EXPECT_EQ(game.TextOf("LblSeat"), "Green");
    // During a computer's turn the die is drawn at 0.7 opacity, as there is nothing for a person
    // to tap.
    EXPECT_FLOAT_EQ(match.btnDiceImg->colour.a, 0.7F);
    EXPECT_EQ(glows(), 0);
}

TEST(LocalGame, TapsOutOfTurnAndOnPlanesThatCannotMoveChangeNothing) {
    Driver game;
    game.StartLocal(kTwoPeople, {.red = {0}, .blue = {30}});
    game.TapPlane(MyColour::RED, 0);
    game.Roll(3);

    // A 6 is waiting in case this second tap on the die is wrongly accepted. It would replace the
    // rolled 3 and show in the move at the end of the test.
    game.LoadDice(6);
    game.Tap("BtnDice");
    // Red's plane 1 has not taken off and blue's plane 0 is out of turn, so neither tap may use up
    // the roll.
    for (const auto& [colour, plane] : {std::pair(MyColour::RED, 1), std::pair(MyColour::BLUE, 0)}) {
        game.TapPlane(colour, plane);
        game.Wait(0.5);
    }
    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {0}, .blue = {30}}));

    // The first roll is still open: 0 + 3 = 3. A result of 6 would mean that the second tap on the
    // die had counted.
    game.MovePlane(0);
    EXPECT_EQ(Position::Of(game.Match()), (Position{.red = {3}, .blue = {30}}));
}

TEST(LocalGame, AShakeRollsUnlessItIsSwitchedOff) {
    for (const bool canShake : {true, false}) {
        Driver game;
        // The switch is saved before the match starts, so that the match begins with it.
        LocalSaveUtil::SaveValue("csk", canShake);
        game.StartLocal(kTwoPeople);

        game.Use().Post({.type = InputEvent::Type::Acceleration, .acceleration = {0, 1, 1.6F}});
        game.Wait(0.1);

        EXPECT_EQ(game.Match().isRollingDice, canShake);
    }
}

TEST(LocalGame, PausingInAnyFrameOfAMoveNeverLosesTheTurn) {
    Driver game;
    game.frameSeconds = 0.1;
    // Pauses 0.0, 0.1 and so on up to 0.9 seconds after the tap, one frame further each time, to
    // hit every stage of the move. Each round starts a new match in the same Driver.
    for (int frames = 0; frames < 10; ++frames) {
        game.StartLocal(kTwoPeople, {.red = {2}});
        game.Roll(1);
        game.TapPlane(MyColour::RED, 0);
        game.Wait(frames * game.frameSeconds);

        game.Press(Key::Escape);
        ASSERT_EQ(game.Match().status, GameStatus::Paused);
        game.Wait(1);
        game.Tap("BtnContinue");

        game.WaitUntil([&] { return game.CurrentColour() == MyColour::BLUE; });
    }
}

TEST(LocalGame, FinishedSeatsAreRankedAndSkippedUntilOneIsLeft) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .yellow = Seat::Human, .blue = Seat::Human},
                    {.red = {55, kDone, kDone, kDone}, .yellow = {10, kDone, kDone, kDone}},
                    MyColour::YELLOW);
    const GameBoardController& match = game.Match();

    // The six brings yellow's last plane home, and the match stops to announce it until
    // BtnContinue is tapped.
    game.RollAndMove(6, /*plane=*/0);
    ASSERT_EQ(match.status, GameStatus::Paused);
    game.Wait(0.5);
    game.Tap("BtnContinue");
    // Blue rolls this 1 and cannot use it. The next 1 is red's and takes its plane from 55 to 56.
    // Yellow has finished and is passed over, so blue follows red directly.
    game.Roll(1);
    game.Roll(1);
    game.MovePlane(0);
    ASSERT_EQ(game.CurrentColour(), MyColour::BLUE);
    game.Roll(1);
    // Red goes from 56 to the end. Blue is then the only seat left and is ranked last without
    // having finished.
    game.RollAndMove(1, /*plane=*/0);

    std::vector<MyColour> ranking;
    for (const auto& seat : match.finishedPlayers) ranking.push_back(seat->colour);
    EXPECT_EQ(ranking, (std::vector{MyColour::YELLOW, MyColour::RED, MyColour::BLUE}));
    // The fallback is true, so this passes only if the end of the match really stored false.
    EXPECT_FALSE(LocalSaveUtil::GetBool("hs", true));
}

}  // namespace
}  // namespace hangars

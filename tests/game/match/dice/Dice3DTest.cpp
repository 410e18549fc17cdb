/*
 * Rolls the physical dice by tap, flick and throw and checks that the match takes the number of
 * the face that ends on top. The fixture's Start begins a match and picks one of the three ways to
 * roll; WaitForChoice then waits until the roll has been accepted. Hold fixes a die at a chosen
 * angle, which makes the outcome certain where a real tumble would not. A die that comes to rest
 * tilted gives no number, and the same player rolls again.
 */
#include <gtest/gtest.h>

#include "engine/physics/RigidBody.h"
#include "game/match/GameBoardController.h"
#include "game/match/dice/Dice3DController.h"
#include "game/match/dice/DiceDragThrowController.h"
#include "support/Driver.h"

namespace hangars {
namespace {

// Red has a plane on the way, so every roll ends with a choice.
class Dice3D : public testing::Test {
protected:
    void Start(Dice3DType type) {
        game.StartLocal({.red = Seat::Human, .blue = Seat::Human}, {.red = {3}});
        game.UseDice3D(type);
        game.Step();
    }

    void WaitForChoice() {
        // The limit of 4 seconds leaves room for the three a die has to come to rest.
        game.WaitUntil([this] { return game.Match().canClickPlane; }, 4);
    }

    // Freezes a die in the air, so that the three seconds end with it lying like that.
    static void Hold(const Die3D& die, Vec3 angles) {
        // A kinematic body is no longer moved by gravity or collisions, so the angle set next
        // stays as it is.
        die.dice->SetKinematic(true);
        die.dice->SetEulerAngles(angles);
    }

    Driver game{{.setup = {.width = 720, .height = 1560}}};
};

TEST_F(Dice3D, TheFaceIsReadFromHowTheDieLies) {
    Start(Dice3DType::Shake);
    const Die3D& die = *game.Match().dice3DController;
    // The six quarter turns cover every face, with opposite faces adding up to seven. Turning
    // about the upright axis does not matter: a tilt of 17 degrees still reads 5 at y = 40. At 20
    // degrees no face is close enough to the top, and the result is 0.
    const std::pair<Vec3, int> cases[] = {{{0, 0, 0}, 5},   {{180, 0, 0}, 2}, {{-90, 0, 0}, 1},
                                          {{90, 0, 0}, 6},  {{0, 0, 90}, 4},  {{0, 0, -90}, 3},
                                          {{17, 40, 0}, 5}, {{20, 40, 0}, 0}};
    for (const auto& [angles, face] : cases) {
        die.dice->SetEulerAngles(angles);
        EXPECT_EQ(die.ReadFace(), face) << angles.x << " " << angles.y << " " << angles.z;
    }
}

TEST_F(Dice3D, ATapRollsTheFaceThatEndsOnTop) {
    Start(Dice3DType::Shake);
    game.Tap("BtnDice");
    EXPECT_FALSE(game.IsShown("BtnDice"));
    WaitForChoice();
    EXPECT_EQ(game.Match().rolledNumber, game.Match().dice3DController->ReadFace());
    // The button stays away during the roll and has to be back within a second of the choice.
    game.WaitFor("BtnDice", 1);
}

TEST_F(Dice3D, ATiltedDieGivesTheButtonBack) {
    Start(Dice3DType::Shake);
    game.Tap("BtnDice");
    // At 45 degrees the die leans between two faces, so it reads 0 and the roll cannot count.
    Hold(*game.Match().dice3DController, {45, 0, 0});
    // Just past the three seconds after which the die is read.
    game.Wait(3.1);
    EXPECT_TRUE(game.HasLogged("Roll dice again"));
    game.Tap("BtnDice");
    WaitForChoice();
}

TEST_F(Dice3D, OnlyALongDragUpwardsFlicks) {
    Start(Dice3DType::Drag);
    const Vec2 button = game.PlaceOf(game.Find("BtnDice"));
    // No movement, 78 upwards and 200 downwards: none of these may start a roll, so the die must
    // still be free to roll after each.
    for (const Vec2 drag : {Vec2(0, 0), Vec2(0, 78), Vec2(0, -200)}) {
        game.Drag(button, button + drag);
        EXPECT_TRUE(game.Match().canRollDice);
    }
    // Up and to the left by 200 each. The drag's direction carries over to the table, where left
    // is negative x and up the screen is positive z.
    game.Drag(button, button + Vec2(-200, 200));
    const Vec3 velocity = game.Match().dice3DController->dice->velocity;
    EXPECT_LT(velocity.x, -1);
    EXPECT_GT(velocity.z, 1);
    WaitForChoice();
}

TEST_F(Dice3D, EitherOfTwoDiceIsPickedUpAndThrownAndTheHintGoesAfterThreeThrows) {
    for (const char* name : {"ThrowDie", "ThrowDieTop", "ThrowDie"}) {
        Start(Dice3DType::Throw);
        EXPECT_TRUE(game.IsShown("Tutorial3DDice"));
        const GameObject& die = game.Find(name);
        // Carries the die to the middle of the 720 x 1560 screen in 1.5 seconds and lets go there.
        game.Drag(game.PlaceOf(die), {360, 780}, 1.5);
        EXPECT_NEAR(game.PlaceOf(die).y, 780, 120);
        // While one die is in use the other is hidden; both come back after the roll.
        EXPECT_FALSE(die.Get<DiceDragThrowController>()->OtherDice->gameObject->ActiveSelf());
        WaitForChoice();
        game.WaitFor("BtnDice", 1);
        game.WaitFor("BtnDiceTop", 1);
    }
    // The fourth start follows three throws, counted across matches and for both dice together, so
    // the hint no longer appears.
    Start(Dice3DType::Throw);
    EXPECT_FALSE(game.IsShown("Tutorial3DDice"));
}

TEST_F(Dice3D, OnATallScreenBothDiceHangOverTheirButtons) {
    const auto height = [this](const char* name) { return game.PlaceOf(game.Find(name)).y; };
    Start(Dice3DType::Throw);
    EXPECT_NEAR(height("ThrowDie"), height("LocalUI/DiceArea"), 20);
    EXPECT_NEAR(height("ThrowDieTop"), height("TopControl/DiceArea"), 20);
}

TEST_F(Dice3D, ATiltedThrowHangsTheDieUpAgain) {
    Start(Dice3DType::Throw);
    const GameObject& die = game.Find("ThrowDie");
    const Vec2 place = game.PlaceOf(die);
    game.TapAt(place);
    Hold(*die.Get<Die3D>(), {45, 0, 0});
    game.Wait(3.1);
    // The die is back exactly where it hung, so the same tap can throw it again.
    EXPECT_EQ(game.PlaceOf(die), place);
    game.TapAt(place);
    WaitForChoice();
}

TEST_F(Dice3D, AThrowThatAnotherRollOvertookDoesNotCount) {
    Start(Dice3DType::Throw);
    const GameObject& die = game.Find("ThrowDie");
    game.TapAt(game.PlaceOf(die));
    // This die would read 5 if its throw were still counted.
    Hold(*die.Get<Die3D>(), {0, 0, 0});
    // Rolls for the player as if the time had run out, while the thrown die is still in the air.
    game.Match().RollDiceNow(/*isCountDownEnded=*/true);
    Hold(*game.Match().dice3DController, {180, 0, 0});
    game.Step();
    // Stops the second roll before it can report its 2. With both rolls silenced, the number stays
    // 0 unless the overtaken throw wrongly delivers its 5.
    game.Match().dice3DController->StopAllRoutines();
    game.Wait(4);
    EXPECT_EQ(game.Match().rolledNumber, 0);
}

}  // namespace
}  // namespace hangars

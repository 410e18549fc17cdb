/*
 * Rolls the die for a tap or a flick. Both put it at a start height, free it and launch it through
 * the base, which later hands the face to Report. A readable face goes to the board and the die is
 * parked shortly after; a tilted one is parked at once and the board is asked for another roll.
 */
#include "game/match/dice/Dice3DController.h"

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/physics/RigidBody.h"
#include "game/match/GameBoardController.h"
#include "game/match/dice/GroundTriggerController.h"

namespace hangars {
namespace {

constexpr float kThrowY = 60;
constexpr float kFlickY = -280;
constexpr float kLeastTorque = 10;
constexpr float kFlickImpulse = 2;
constexpr float kFlickLift = 6;
constexpr float kResultShownTime = 0.2F;

// The harder the device is shaken, the higher the die flies.
float Lift() {
    const Vec3 acceleration = Input::Get().acceleration;
    // A shake of 2 along z gives a lift of 8, while one mostly across z is raised to 5.
    if (Length(acceleration) > Dice3DController::kShakeAcceleration)
        return std::max(std::abs(4 * acceleration.z), 5.F);
    return Random::Get().Range(4.F, 7.F);
}

}  // namespace

void Dice3DController::RollDice() {
    ShowHud(false);
    PutIntoPlay(kThrowY);
    // In the first half second of a throw, a second call only puts the die back at its start and
    // turns it anew. It gets no new impulse, and the timers of that throw run on.
    if (isRolling) return;
    Launch({EitherWay(0.5F, 1), Lift(), EitherWay(0.5F, 1)}, kLeastTorque);
}

void Dice3DController::DragRollDice(float degree) {
    PutIntoPlay(kFlickY);
    // Up on the screen becomes depth on the table: 90 degrees gives an impulse of about {0, 6, 2}.
    const Vec2 push = Rotated({kFlickImpulse, 0}, degree);
    Launch({push.x, kFlickLift, push.y}, kLeastTorque);
}

void Dice3DController::PutIntoPlay(float y) {
    gameBoardController->StopRoutine("disableAllDice3DObjectDelay");
    gameObject->localPosition = {0, y, kStartDepth};
    dice->SetKinematic(false);
    groundTrigger->isReadySendResult = false;
    isDiceStop = false;
    stillRolling = true;
    Rattle();
}

void Dice3DController::Report(int face) {
    if (face > 0) {
        gameBoardController->Get3DDiceResult(face);
        return StartRoutine(disableDelay(), "disableDelay");
    }
    Park(kParkingX);
    ShowHud(true);  // A person needs the button to roll again.
    gameBoardController->rollDice3DAgain();
    Log("Roll dice again");
}

Routine Dice3DController::disableDelay() {
    co_await Seconds(kResultShownTime);
    Park(kParkingX);
    ShowHud(true);
}

}  // namespace hangars

/*
 * Lets a person pick up the die, drag it on a spring and throw it. Reset hangs it in place without
 * gravity; a press that hits it leads through Grab to DragObject, which moves the spring with the
 * pointer until the release, and Throw launches it through the base. Report then either resets the
 * die for another roll or starts disableDelay, which parks both dice. isActive, isDragging and
 * canRoll together tell the base whether the die is in a throw that may be read.
 */
#include "game/match/dice/DiceDragThrowController.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SpringJoint.h"
#include "game/match/GameBoardController.h"
#include "game/match/dice/GroundTriggerController.h"

namespace hangars {
namespace {

constexpr float kParkingX = -10000;
constexpr float kReach = 100;
constexpr Vec3 kToss{0, 6, 0};
constexpr float kLeastTorque = 5;
constexpr float kResultShownTime = 0.5F;

}  // namespace

void DiceDragThrowController::Reset() {
    // A new turn may come while the die is still held, flying or showing its face.
    StopAllRoutines();
    // Stopping the routines does not detach the spring, so a die that is still held has to be let
    // go here, which also gives it back its own drag.
    LetGo();
    GiveTheStageBack();

    SetThisActive(true);
    dice->useGravity = false;
    dice->constantTorque = {0, 0, 0};
    dice->SetKinematic(true);
    canRoll = true;
    isRolling = false;
    isDiceStop = false;
    stillRolling = true;
}

void DiceDragThrowController::SetThisActive(bool isInPlay) {
    isActive = isInPlay;
    if (!isInPlay) return Park(kParkingX);
    gameObject->SetActive(true);
    // The die with ID 1 hangs at about -417. Any other ID goes to the top place, raised by
    // topLift.
    gameObject->localPosition = {0, ID == kBottomDie ? kBottomY : kTopY + topLift, kStartDepth};
    dice->SetEulerAngles({0, 0, 0});
}

void DiceDragThrowController::Update() {
    const GameBoardController& match = *gameBoardController;
    if (!match.isDice3D || match.dice3DType != Dice3DType::Throw || match.status != GameStatus::Playing)
        return;
    // A press on a dialog or a button is not meant for the die beneath it.
    if (!canRoll || !Input::Get().primary.pressed || Pointer::Get().Pressed()) return;

    const Ray ray = dice3DCamera->ScreenPointToRay(Input::Get().pointerPosition);
    if (const std::optional<float> hit = dice->Raycast(ray, kReach)) {
        Grab(ray.PointAt(*hit));
        // The distance of the hit is kept for the whole drag, so the die follows the pointer at
        // the depth where it was caught.
        StartRoutine(DragObject(*hit), "DragObject");
    }
}

void DiceDragThrowController::Grab(Vec3 point) {
    StopRoutine("DragObject");
    // An earlier grab may not have ended. Its drag must be restored before the exchanges below, or
    // they would save the held values, 10 and 5 by default, as the die's free ones.
    LetGo();
    dice->SetKinematic(false);
    if (!springJoint)
        springJoint = &gameObject->Parent()->CreateChild("Rigidbody dragger").Add<SpringJoint>();
    GameObject& hand = *springJoint->gameObject;
    hand.SetPosition(point);
    // The spring's object is made under the die's parent, so the two local positions can be
    // subtracted directly.
    springJoint->anchor = attachToCenterOfMass ? gameObject->localPosition - hand.localPosition : Vec3(0);
    springJoint->spring = spring;
    springJoint->damper = damper;
    springJoint->maxDistance = distance;
    springJoint->Connect(dice);
    freeDrag_ = std::exchange(dice->drag, drag);
    freeAngularDrag_ = std::exchange(dice->angularDrag, angularDrag);
}

Routine DiceDragThrowController::DragObject(float hitDistance) {
    while (Input::Get().primary.held) {
        const Ray ray = dice3DCamera->ScreenPointToRay(Input::Get().pointerPosition);
        springJoint->gameObject->SetPosition(ray.PointAt(hitDistance));
        co_await NextFrame();
        // Only a hold that lasts into a next frame takes the stage here, and only once, as
        // TakeTheStage sets isDragging.
        if (!isDragging) TakeTheStage();
    }
    Throw();
}

void DiceDragThrowController::TakeTheStage() {
    isDragging = true;
    ShowHud(false);
    OtherDice->gameObject->SetActive(false);
    groundTrigger->isReadySendResult = false;
    gameBoardController->isRollingDice = true;
}

void DiceDragThrowController::Throw() {
    if (!isDragging) TakeTheStage();  // A tap too short for a second frame.
    // This clears isDragging. Together with canRoll turned off below, it makes IsThrown true for
    // an active die, and only then does the base watch it settle.
    LetGo();
    dice->useGravity = true;
    canRoll = false;
    stillRolling = true;
    Rattle();
    Launch(kToss, kLeastTorque);
}

void DiceDragThrowController::LetGo() {
    isDragging = false;
    // The saved drag is valid only while the die hangs on the spring. Without this check, a Reset
    // before the first grab would set the die's drag to 0.
    if (!springJoint || !springJoint->ConnectedBody()) return;
    springJoint->Connect(nullptr);
    dice->drag = freeDrag_;
    dice->angularDrag = freeAngularDrag_;
}

void DiceDragThrowController::GiveTheStageBack() {
    ShowHud(true);
    OtherDice->gameObject->SetActive(true);
}

void DiceDragThrowController::Report(int face) {
    // A turn has only one roll, and RollDiceNow may have made it meanwhile.
    const bool counts = gameBoardController->canRollDice;
    if (counts && face == 0) {
        Reset();
        return gameBoardController->rollDice3DAgain();
    }
    // A throw that no longer counts hands over no face, but the die is still put away.
    if (counts) gameBoardController->Get3DDiceResult(face);
    StartRoutine(disableDelay(), "disableDelay");
}

Routine DiceDragThrowController::disableDelay() {
    co_await Seconds(kResultShownTime);
    canRoll = true;
    SetThisActive(false);
    // The other die is parked before GiveTheStageBack turns its object on again, so it does not
    // reappear at its place on the table.
    OtherDice->SetThisActive(false);
    GiveTheStageBack();
    gameBoardController->btnDice->SetActive(true);
    gameBoardController->StopBtnDiceImgGrowRotate();
}

}  // namespace hangars

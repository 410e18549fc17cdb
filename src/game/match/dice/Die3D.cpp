/*
 * Carries a throw from Launch to a single Report. Launch gives the die torque, an impulse and two
 * timers. After each physics step OnStep first waits for a touch past the least spin time to cut
 * the torque, then for the die to lie slow and level. That, after a short settling time, or the
 * end of the longest throw time leads to SendResultNow.
 */
#include "game/match/dice/Die3D.h"

#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/physics/FixedBox.h"
#include "engine/physics/RigidBody.h"
#include "game/match/GameBoardController.h"
#include "game/match/dice/GroundTriggerController.h"
#include "game/services/AudioUtil.h"

namespace hangars {
namespace {

// The row is the axis and the column tells whether its positive end is up: z upwards shows 1, z
// downwards 6. Opposite faces add up to 7.
constexpr int kFaces[3][2] = {{3, 4}, {2, 5}, {6, 1}};
constexpr float kUpright = 0.95F;  // The cosine of the greatest tilt that still shows a face.
constexpr float kRestingSpeed = 0.3F;

constexpr float kLeastSpinTime = 0.5F;
constexpr float kLongestThrow = 3;
constexpr float kSettleTime = 0.2F;

}  // namespace

int Die3D::FaceAt(int axis, bool isPositive) { return kFaces[axis][isPositive]; }

int Die3D::ReadFace() const {
    for (const int axis : {2, 0, 1}) {
        const float up = dice->axes[axis].y;
        // A cosine of 0.95 allows a tilt of about 18 degrees. No two axes can be that upright at
        // once, so the order of the loop does not change the result.
        if (std::abs(up) > kUpright) return FaceAt(axis, up > 0);
    }
    return 0;
}

void Die3D::Awake() {
    dice->stepped.Subscribe(*this, [this] { OnStep(); });
}

float Die3D::EitherWay(float least, float most) {
    const float size = Random::Get().Range(least, most);
    return Random::Get().Range(0, 2) == 0 ? -size : size;
}

void Die3D::Rattle() {
    AudioUtil::GetInstance().PlaySoundEffect(
        gameBoardController->soundEffects[GameBoardController::SF_RollDice]);
    const auto angle = [] { return Random::Get().Range(0.F, 360.F); };
    // An even pitch would point the die's z axis up too often, and the tumble does not wholly forget it.
    const float pitch = Degrees(std::asin(Random::Get().Range(-1.F, 1.F)));
    dice->SetEulerAngles({pitch, angle(), angle()});
}

void Die3D::Launch(Vec3 impulse, float leastTorque) {
    // With a least torque of 10, each axis gets 10 to 20 in either direction, so none is left
    // without spin.
    const auto torque = [leastTorque] { return EitherWay(leastTorque, 2 * leastTorque); };
    dice->constantTorque = {torque(), torque(), torque()};
    dice->AddImpulse(impulse);
    isRolling = true;

    // Nothing that was left of an earlier throw may read or park this one.
    StopAllRoutines();
    StartRoutine(canRollDelay(), "canRollDelay");
    StartRoutine(throwAgain(), "throwAgain");
}

void Die3D::Park(float x) {
    dice->SetKinematic(true);
    gameObject->localPosition = {x, 0, 0};
}

void Die3D::ShowHud(bool isShown) {
    guiHUDGO->SetActive(isShown);
    guiHUDGOTop->SetActive(isShown);
}

void Die3D::OnStep() {
    groundTrigger->Watch(*dice);
    if (!IsThrown() || !(dice->Touches(*groundTrigger->volume) || dice->Touches(*ground))) return;
    if (stillRolling) {
        // A touch in the first half second does not end the spin.
        if (isRolling) return;
        dice->constantTorque = {0, 0, 0};
        stillRolling = false;
    } else if (!isDiceStop && ReadFace() > 0 && Length(dice->velocity) <= kRestingSpeed) {
        // Set at once, so that the following steps do not start the settling delay again.
        isDiceStop = true;
        StartRoutine(SendResultNowDelay(), "SendResultNowDelay");
    }
}

Routine Die3D::canRollDelay() {
    co_await Seconds(kLeastSpinTime);
    isRolling = false;
}

Routine Die3D::throwAgain() {
    co_await Seconds(kLongestThrow);
    // Keeps OnStep from starting a settling delay for a throw whose time has run out.
    isDiceStop = true;
    SendResultNow();
}

Routine Die3D::SendResultNowDelay() {
    co_await Seconds(kSettleTime);
    SendResultNow();
}

void Die3D::SendResultNow() {
    // Whichever wait ends first cancels the other, so one throw is not reported twice. This comes
    // before Report, which may start routines or a new throw.
    StopRoutine("throwAgain");
    StopRoutine("SendResultNowDelay");
    dice->constantTorque = {0, 0, 0};
    // The face is read afresh after the wait, so a die still leaning when its time is up reports
    // 0.
    Report(ReadFace());
}

}  // namespace hangars

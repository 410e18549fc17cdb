/*
 * Once Fire has set a target, Update first flies the missile level to one side until
 * initialFlyTime is used up, then hands over to Chase. That moves it straight at the plane and
 * turns it, until it is within 30 units and Hitted parks it.
 */
#include "game/match/effects/Missile.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace hangars {
namespace {

constexpr float kHitDistance = 30;
constexpr float kParkingX = -1000;

}  // namespace

void Missile::Fire(GameObject& plane) {
    Log("fire missile");
    planeObj = &plane;
    isActive = true;
}

void Missile::Hitted() {
    Log("Target hit!");
    isActive = false;
    gameObject->localPosition = {kParkingX, 0, gameObject->localPosition.z};
}

void Missile::Update() {
    if (!isActive || !planeObj) return;
    const float seconds = Clock::Get().deltaTime;
    if (initialFlyTime <= 0) return Chase(seconds);

    initialFlyTime -= seconds;
    gameObject->localPosition.x += (isFlyLeft ? -moveSpeed : moveSpeed) * seconds;
    Log("fly straight");
}

void Missile::Chase(float seconds) {
    const Vec3 way = planeObj->localPosition - gameObject->localPosition;
    const float distance = Length(way);
    Log("distance: {}", distance);
    if (distance <= kHitDistance) return Hitted();

    // The distance is above 30 here, so the division is sound.
    gameObject->localPosition += way * (moveSpeed * seconds / distance);
    // The remainder picks the shorter turn: from 350 to 10 degrees the difference of -340 becomes
    // 20. Both parts of way are negated because the missile points left at angle 0.
    const float turn = std::remainder(Degrees(std::atan2(-way.y, -way.x)) - gameObject->localAngle, 360.F);
    // The cap at 1 keeps a long frame from turning it past its aim.
    gameObject->localAngle += turn * std::min(1.F, rotationSpeed * seconds);
}

}  // namespace hangars

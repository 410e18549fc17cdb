/*
 * Pulls a body by impulses: Connect records the held point in the cube's own axes, and each fixed
 * step compares where that point is now with the anchor.
 */
#include "engine/physics/SpringJoint.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/physics/RigidBody.h"

namespace hangars {

void SpringJoint::Connect(RigidBody* body) {
    body_ = body;
    if (body) heldPoint_ = body->Unturned(Reach());
}

Vec3 SpringJoint::Reach() const {
    return body_->ToTable(gameObject->localPosition + anchor - body_->gameObject->localPosition);
}

void SpringJoint::FixedUpdate() {
    if (!body_ || body_->IsKinematic()) return;
    const Vec3 stretch = Reach() - body_->Turned(heldPoint_);
    const float length = Length(stretch);
    // Within the slack neither spring nor damper acts. This also keeps a zero length out of the
    // division below.
    if (length <= maxDistance) return;
    // Only the excess pulls: a length of 0.5 with 0.2 of slack gives spring * 0.3.
    const Vec3 force = stretch * (spring * (length - maxDistance) / length) - body_->velocity * damper;
    body_->AddImpulse(force * Clock::kFixedStep, heldPoint_);
}

}  // namespace hangars

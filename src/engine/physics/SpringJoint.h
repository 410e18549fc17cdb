#pragma once

#include "engine/Component.h"

namespace hangars {

class RigidBody;

// Pulls a rigid body towards a point of its own object, which stands beside the body's.
class SpringJoint : public Component {
public:
    Vec3 anchor{0, 0, 0};  // From the object, in the units of the scene.
    float spring = 0;
    float damper = 0;
    float maxDistance = 0;  // The slack, in metres.

    RigidBody* ConnectedBody() const { return body_; }
    // Takes hold of the point of the body that lies at the anchor now. Null lets go.
    void Connect(RigidBody* body);

    void FixedUpdate() override;

private:
    // From the body's centre to the anchor, in table space.
    Vec3 Reach() const;

    Ref<RigidBody> body_;
    Vec3 heldPoint_{0, 0, 0};
};

}  // namespace hangars

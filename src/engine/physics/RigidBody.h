#pragma once

#include <array>
#include <memory>
#include <optional>

#include "engine/Component.h"
#include "engine/Event.h"

namespace hangars {

class FixedBox;

// A cube that falls and tumbles among the FixedBoxes below its object's parent, moving its object. Bodies do
// not meet one another, and a kinematic one costs nothing.
//
// The screen looks down on the table. Forces, speeds and axes are in table space, in metres: x is the
// screen's x, y is up (towards the viewer), and z is the screen's y. Places are local positions in the scene.
class RigidBody : public Component {
public:
    using Axes = std::array<Vec3, 3>;

    float unitsPerMetre = 1;
    float halfExtent = 0.25F;
    float mass = 1;
    float friction = 0.6F;
    float bounciness = 0.3F;
    float maxAngularSpeed = 14;  // Radians a second.
    float drag = 0;
    float angularDrag = 0.05F;
    bool useGravity = true;
    Vec3 constantTorque{0, 0, 0};

    Axes axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};  // Where the cube's own x, y and z point.
    Vec3 velocity{0, 0, 0};
    Vec3 angularVelocity{0, 0, 0};

    // Raised after every fixed step in which the body moves freely.
    Event<> stepped;

    RigidBody();
    ~RigidBody() override;

    // A kinematic body, as a new one is, stands still wherever it is put.
    bool IsKinematic() const { return simulation_ == nullptr; }
    void SetKinematic(bool isKinematic);
    void SetEulerAngles(Vec3 degrees);
    // Changes the velocity at once. With `at`, a point of the cube in its own axes, it also sets it turning.
    void AddImpulse(Vec3 impulse, Vec3 at = {0, 0, 0});

    // A direction in table space as one in the scene, and back.
    Vec3 ToScene(Vec3 metres) const { return Vec3(metres.x, metres.z, -metres.y) * unitsPerMetre; }
    Vec3 ToTable(Vec3 units) const { return Vec3(units.x, -units.z, units.y) / unitsPerMetre; }
    // A direction in the cube's own axes as one in table space, and back.
    Vec3 Turned(Vec3 own) const { return axes[0] * own.x + axes[1] * own.y + axes[2] * own.z; }
    Vec3 Unturned(Vec3 table) const;

    bool Touches(const FixedBox& box) const;
    // Whether a point of the cube, in its own axes, lies in the box.
    bool HasPointIn(Vec3 own, const FixedBox& box) const;
    // How far along a ray of the world it meets the cube.
    std::optional<float> Raycast(const Ray& ray, float maxDistance) const;

    void FixedUpdate() override;

private:
    class Simulation;

    // In table space.
    Vec3 CentreOf(const GameObject& object) const;
    Vec3 HalfSizeOf(const FixedBox& box) const;
    bool Overlaps(Vec3 centre, Vec3 reach, const FixedBox& box) const;

    std::unique_ptr<Simulation> simulation_;
};

}  // namespace hangars

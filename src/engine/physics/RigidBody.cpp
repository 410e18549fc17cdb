/*
 * Moves a cube by running it in a private Bullet world, which exists only while the body is not
 * kinematic. Each FixedUpdate applies torque, drag and the speed cap to the public fields; Step
 * then copies them into Bullet, advances one fixed step and copies the result back before
 * listeners are told. Places are summed from local positions below the parent and turned into
 * table space. The overlap and ray queries use those same fields and places, not Bullet's
 * contacts, so they also answer for a kinematic body.
 */
#include "engine/physics/RigidBody.h"

#include <btBulletDynamicsCommon.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/Clock.h"
#include "engine/GameObject.h"
#include "engine/physics/FixedBox.h"

namespace hangars {
namespace {

constexpr float kGravity = 9.81F;
// Bullet's pools are sized for thousands of bodies unless it is told otherwise.
constexpr int kPoolSize = 16;

btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

RigidBody::Axes AxesOf(const btMatrix3x3& basis) {
    return {FromBullet(basis.getColumn(0)), FromBullet(basis.getColumn(1)), FromBullet(basis.getColumn(2))};
}

btMatrix3x3 BasisOf(const RigidBody::Axes& axes) {
    // The constructor takes rows, while the axes are columns; the transpose makes this the inverse
    // of AxesOf.
    return btMatrix3x3(ToBullet(axes[0]), ToBullet(axes[1]), ToBullet(axes[2])).transpose();
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo pools;
    pools.m_defaultMaxPersistentManifoldPoolSize = kPoolSize;
    pools.m_defaultMaxCollisionAlgorithmPoolSize = kPoolSize;
    return pools;
}

// The same about every axis of a cube.
float InertiaOf(const RigidBody& body) { return 2 * body.mass * body.halfExtent * body.halfExtent / 3; }

}  // namespace

// The body's own Bullet world. The component's fields are the truth: they go in before each step and come out
// after it, so the game may change any of them at any time.
class RigidBody::Simulation {
public:
    // Mass, size, friction and bounciness reach Bullet only here, as do the places and sizes of
    // the boxes. Step carries over just the cube's place, axes, speeds and gravity.
    explicit Simulation(const RigidBody& body) : cube_(body.mass, InertiaOf(body), Vec3(body.halfExtent)) {
        cube_.body.setFriction(body.friction);
        cube_.body.setRestitution(body.bounciness);
        // Bullet puts a slow body to sleep and stops moving it; writing a new velocity into it
        // would not wake it.
        cube_.body.setActivationState(DISABLE_DEACTIVATION);
        world_.addRigidBody(&cube_.body);

        // The list is made once, so a box created later is not met until the body is made
        // kinematic and freed again. The object must have a parent.
        for (const FixedBox* box : body.gameObject->Parent()->GetAllInChildren<FixedBox>()) {
            if (box->isTrigger) continue;
            // Mass 0 makes the body static in Bullet. Each Solid has its own allocation because
            // the world keeps pointers to bodies, which must not move as the vector grows.
            // FollowBoxes adds it to the world.
            Solid& solid = *boxes_.emplace_back(std::make_unique<Solid>(0, 0, body.HalfSizeOf(*box)));
            solid.source = box;
            solid.body.getWorldTransform().setOrigin(ToBullet(body.CentreOf(*box->gameObject)));
            solid.body.setFriction(box->friction);
            // Bullet multiplies the two restitutions, so 1 leaves the bounce to the cube: 0.3 * 1
            // = 0.3. Friction is multiplied too.
            solid.body.setRestitution(1);
        }
    }

    void Step(RigidBody& body) {
        FollowBoxes();
        btRigidBody& cube = cube_.body;
        cube.setCenterOfMassTransform(
            btTransform(BasisOf(body.axes), ToBullet(body.CentreOf(*body.gameObject))));
        cube.setLinearVelocity(ToBullet(body.velocity));
        cube.setAngularVelocity(ToBullet(body.angularVelocity));
        cube.setGravity({0, body.useGravity ? -kGravity : 0, 0});

        // With no substeps Bullet advances by exactly this time at once, and keeps no remainder to
        // interpolate from; what is read back is the simulated state.
        world_.stepSimulation(Clock::kFixedStep, /*maxSubSteps=*/0);

        body.gameObject->localPosition = body.ToScene(FromBullet(cube.getCenterOfMassPosition()));
        body.axes = AxesOf(cube.getWorldTransform().getBasis());
        body.velocity = FromBullet(cube.getLinearVelocity());
        body.angularVelocity = FromBullet(cube.getAngularVelocity());
    }

private:
    struct Solid {
        Solid(float mass, float inertia, Vec3 halfSize)
            : shape(ToBullet(halfSize)), body(mass, nullptr, &shape, ToBullet(Vec3(inertia))) {}

        btBoxShape shape;
        btRigidBody body;
        Ref<const FixedBox> source;
    };

    // A box that is switched off is not there.
    void FollowBoxes() {
        for (const auto& box : boxes_) {
            const bool isThere = box->source && box->source->IsActiveAndEnabled();
            if (isThere && !box->body.isInWorld()) world_.addRigidBody(&box->body);
            if (!isThere && box->body.isInWorld()) world_.removeRigidBody(&box->body);
        }
    }

    // The world is destroyed first, and lets go of the bodies.
    Solid cube_;
    std::vector<std::unique_ptr<Solid>> boxes_;
    btDefaultCollisionConfiguration configuration_{SmallPools()};
    btCollisionDispatcher dispatcher_{&configuration_};
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

// Defined here, where Simulation is complete, because the unique_ptr to it needs the whole type to
// destroy it.
RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

// Any real change clears both speeds, so a throw must set them after freeing the body, not before.
// Freeing builds a new Simulation from the current fields.
void RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == IsKinematic()) return;
    velocity = angularVelocity = {0, 0, 0};
    simulation_ = isKinematic ? nullptr : std::make_unique<Simulation>(*this);
}

void RigidBody::SetEulerAngles(Vec3 degrees) {
    // Bullet takes yaw, pitch and roll, hence the order y, x, z. The turn about z is applied
    // first, then x, then y, all about the table's fixed axes.
    axes = AxesOf(btMatrix3x3(btQuaternion(Radians(degrees.y), Radians(degrees.x), Radians(degrees.z))));
}

// One division serves all three axes because a cube's inertia is the same about each. With mass 1
// and half extent 0.25 the inertia is 0.0417: an impulse of (0, 1, 0) at (0.25, 0, 0) adds 1 m/s
// upwards and 0.25 / 0.0417 = 6 radians a second about z.
void RigidBody::AddImpulse(Vec3 impulse, Vec3 at) {
    velocity += impulse / mass;
    angularVelocity += glm::cross(Turned(at), impulse) / InertiaOf(*this);
}

// The axes are perpendicular and of unit length, so dot products undo Turned.
Vec3 RigidBody::Unturned(Vec3 table) const {
    return {glm::dot(table, axes[0]), glm::dot(table, axes[1]), glm::dot(table, axes[2])};
}

// Adds local positions up to, but not including, the body's parent; turns and scales on the way
// are not counted. At 100 units a metre, a sum of (200, 50, 0) gives (2, 0, 0.5).
Vec3 RigidBody::CentreOf(const GameObject& object) const {
    Vec3 place{0, 0, 0};
    for (const GameObject* each = &object; each && each != gameObject->Parent(); each = each->Parent()) {
        place += each->localPosition;
    }
    return ToTable(place);
}

// ToTable negates one axis, and a size must stay positive.
Vec3 RigidBody::HalfSizeOf(const FixedBox& box) const { return glm::abs(ToTable(box.size)) / 2.F; }

// Along each axis, the distance between centres less both half sizes is the gap between faces. One
// positive gap is enough to part them; faces that just meet, at 0, count as overlapping.
bool RigidBody::Overlaps(Vec3 centre, Vec3 reach, const FixedBox& box) const {
    const Vec3 gap = glm::abs(centre - CentreOf(*box.gameObject)) - reach - HalfSizeOf(box);
    return std::max({gap.x, gap.y, gap.z}) <= 0;
}

// The reach is that of the upright box around the turned cube, so a near miss at a corner can
// count as a touch. Turned 45 degrees about y, a half extent of 0.25 reaches 0.354 along x and z.
bool RigidBody::Touches(const FixedBox& box) const {
    const Vec3 reach = (glm::abs(axes[0]) + glm::abs(axes[1]) + glm::abs(axes[2])) * halfExtent;
    return Overlaps(CentreOf(*gameObject), reach, box);
}

bool RigidBody::HasPointIn(Vec3 own, const FixedBox& box) const {
    return Overlaps(CentreOf(*gameObject) + Turned(own), {0, 0, 0}, box);
}

// Both ends of the ray are brought into the cube's own axes, where it is an upright box about the
// origin. Bullet returns the part of the segment covered before the hit: 0.5 of a maximum of 10
// gives 5.
std::optional<float> RigidBody::Raycast(const Ray& ray, float maxDistance) const {
    const auto inOwnAxes = [this](Vec3 world) { return Unturned(ToTable(gameObject->WorldToLocal(world))); };
    const btVector3 reach = ToBullet(Vec3(halfExtent));
    btScalar part = 1;
    btVector3 normal;
    const bool hits = btRayAabb(ToBullet(inOwnAxes(ray.origin)),
                                ToBullet(inOwnAxes(ray.PointAt(maxDistance))), -reach, reach, part, normal);
    return hits ? std::optional(part * maxDistance) : std::nullopt;
}

void RigidBody::FixedUpdate() {
    if (IsKinematic()) return;
    angularVelocity += constantTorque / InertiaOf(*this) * Clock::kFixedStep;
    // Dividing slows the body without ever reversing it, however large a positive drag is;
    // multiplying by 1 - drag * step would change the sign once that product passed 1.
    angularVelocity /= 1 + angularDrag * Clock::kFixedStep;
    // At 28 radians a second and a limit of 14 this divides by 2; below the limit it divides by 1.
    // It comes before the step, so a collision can exceed the limit until the next one.
    angularVelocity /= std::max(1.F, Length(angularVelocity) / maxAngularSpeed);
    velocity /= 1 + drag * Clock::kFixedStep;
    simulation_->Step(*this);
    stepped.Raise();
}

}  // namespace hangars

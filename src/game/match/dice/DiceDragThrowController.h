#pragma once

#include "engine/Required.h"
#include "game/match/dice/Die3D.h"

namespace hangars {

class Camera;
class SpringJoint;

// A 3D die that a person picks up, drags on a spring and lets go.
class DiceDragThrowController : public Die3D {
public:
    static constexpr int kBottomDie = 1;
    static constexpr float kBottomY = -417.0008F;
    static constexpr float kTopY = 545.71F;

    Required<DiceDragThrowController> OtherDice{this, "OtherDice"};
    Required<Camera> dice3DCamera{this, "dice3DCamera"};
    int ID = kBottomDie;
    float topLift = 0;  // Added to kTopY where the two dice buttons stand further apart.

    // The spring, and the die's drag while it is held.
    float spring = 100;
    float damper = 0;
    float distance = 0;
    bool attachToCenterOfMass = false;
    float drag = 10;
    float angularDrag = 5;
    SpringJoint* springJoint = nullptr;  // Made at the first grab.

    bool isDragging = false;
    bool canRoll = true;  // The die may be picked up.
    bool isActive = false;

    // Hangs the die at its place, ready to be picked up.
    void Reset();
    void SetThisActive(bool isInPlay);

    void Update() override;

private:
    bool IsThrown() const override { return isActive && !isDragging && !canRoll; }
    void Report(int face) override;

    void Grab(Vec3 point);
    Routine DragObject(float hitDistance);
    void TakeTheStage();
    void Throw();
    void LetGo();
    void GiveTheStageBack();
    Routine disableDelay();

    float freeDrag_ = 0;
    float freeAngularDrag_ = 0;
};

}  // namespace hangars

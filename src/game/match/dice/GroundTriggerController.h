#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

class FixedBox;
class RigidBody;

// The thin volume above a dice table's floor. It notes whether a die lies with a face in it; the dice read
// their own results. The GameBoard scene owns it.
class GroundTriggerController : public Component {
public:
    Required<FixedBox> volume{this, "volume"};
    std::vector<Vec3> faceTriggerObject;  // The middle of each face, in the die's own axes.
    bool isReadySendResult = false;

    // After each step of a die on this table.
    void Watch(const RigidBody& die);

private:
    // Waits for the face to stay, and reports nothing.
    Routine startSendResult();
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars {

// An upright box about its object that rigid bodies bounce off: a floor, a wall. It stays where it is.
class FixedBox : public Component {
public:
    Vec3 size{0, 0, 0};  // In the units of the scene.
    float friction = 1;
    bool isTrigger = false;  // Bodies pass through a trigger, and can be asked whether they touch it.
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars {

// A box, in its object's own units, that the pointer and the cameras' point and ray tests can hit.
class Collider2D : public Component {
public:
    Vec2 size{0, 0};
    Vec2 centre{0, 0};

    Collider2D() = default;
    explicit Collider2D(Vec2 boxSize) : size(boxSize) {}

    Rect Box() const { return Rect::Around(centre, size); }
};

}  // namespace hangars

#pragma once

#include "engine/Renderer.h"

namespace hangars {

class Die3D;

namespace scenes {

// Draws a 3D die as its camera sees it: a lit cube with round edges, pips, a white rim and a shadow on the
// table. It lies on the die's own object.
class DieRenderer final : public Renderer {
public:
    DieRenderer(const Die3D& die, float floorZ) : die_(die), floorZ_(floorZ) {}

    void Draw(const DrawContext& context) override;

private:
    const Die3D& die_;
    float floorZ_;
};

}  // namespace scenes
}  // namespace hangars

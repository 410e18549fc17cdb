#pragma once

#include <optional>

#include "engine/Renderer.h"

namespace hangars::ui {

// Base of the rectangles that an interface is drawn from, measured in its object's own units. A widget takes
// no taps by itself: that needs a Collider2D on the object. To fade or clip several, use a DrawGroup.
class Widget : public Renderer {
public:
    Vec2 size{0, 0};
    // The point of the rectangle that lies on the object: (0, 0) is its lower left corner, (1, 1) its upper
    // right one.
    Vec2 pivot{0.5F, 0.5F};
    Colour colour;

    virtual Rect Bounds() const { return Placed(size); }

protected:
    Rect Placed(Vec2 extent) const { return {-pivot.x * extent.x, -pivot.y * extent.y, extent.x, extent.y}; }
    Colour Faded(const DrawContext& context) const { return colour.WithAlpha(colour.a * context.alpha); }
    bool IsInSight(const DrawContext& context) const;
};

// The rectangle around the widgets on an object and on those of its descendants that are switched on, in the
// object's own units. Nothing when there are none.
std::optional<Rect> WidgetBounds(const GameObject& object);

}  // namespace hangars::ui

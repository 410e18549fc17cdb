/*
 * Works out rectangles: whether a widget falls inside the canvas or its clip, and how much room an
 * object's widgets take. WidgetBounds goes down the tree and maps each child's result into its
 * parent's units on the way back.
 */
#include "ui/Widget.h"

#include "engine/GameObject.h"
#include "engine/draw/Canvas.h"

namespace hangars::ui {
namespace {

void Include(std::optional<Rect>& bounds, const Rect& added) {
    // The first rectangle stands for itself, so the origin is not drawn into the bounds.
    const Rect held = bounds.value_or(added);
    bounds = Rect::Between({std::min(held.x, added.x), std::min(held.y, added.y)},
                           {std::max(held.Max().x, added.Max().x), std::max(held.Max().y, added.Max().y)});
}

// The upright rectangle around one that has been mapped, and perhaps turned.
Rect Mapped(const Rect& rect, const Affine& mapping) {
    // A 4 x 2 rectangle turned by 90 degrees has sides (0, 4) and (-2, 0), which gives 2 x 4.
    const Vec2 across = mapping.xAxis * rect.width;
    const Vec2 up = mapping.yAxis * rect.height;
    return Rect::Around(mapping.Point(rect.Centre()),
                        {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)});
}

}  // namespace

bool Widget::IsInSight(const DrawContext& context) const {
    const Vec2 canvasSize = context.canvas.Size();
    const Rect window = context.canvas.Clip().value_or(Rect{0, 0, canvasSize.x, canvasSize.y});
    return colour.a > 0 && !Mapped(Bounds(), context.toCanvas).Intersection(window).IsEmpty();
}

std::optional<Rect> WidgetBounds(const GameObject& object) {
    std::optional<Rect> bounds;
    for (const auto& component : object.Components()) {
        if (const auto* widget = dynamic_cast<const Widget*>(component.get()))
            Include(bounds, widget->Bounds());
    }
    for (const auto& child : object.Children()) {
        // Only descendants are checked; the object asked about counts even when switched off.
        if (!child->ActiveSelf()) continue;
        if (const auto inner = WidgetBounds(*child)) Include(bounds, Mapped(*inner, child->LocalToParent()));
    }
    return bounds;
}

}  // namespace hangars::ui

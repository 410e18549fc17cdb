/*
 * Fills the widget's bounds with two triangles whose upper and lower corners may differ in colour.
 */
#include "ui/Box.h"

#include "engine/draw/Canvas.h"

namespace hangars::ui {

void Box::Draw(const DrawContext& context) {
    if (!IsInSight(context)) return;
    const Rect box = Bounds();
    const Colour top = Faded(context);
    // The bottom's own alpha is multiplied by the faded top's, so 0.5 under 0.4 gives 0.2.
    const Colour bottom = bottomColour ? bottomColour->WithAlpha(bottomColour->a * top.a) : top;

    const Vertex topLeft{context.toCanvas.Point({box.x, box.Max().y}), top};
    const Vertex topRight{context.toCanvas.Point(box.Max()), top};
    const Vertex bottomRight{context.toCanvas.Point({box.Max().x, box.y}), bottom};
    const Vertex bottomLeft{context.toCanvas.Point(box.Min()), bottom};
    context.canvas.FillTriangles(
        std::array{topLeft, topRight, bottomRight, topLeft, bottomRight, bottomLeft});
}

}  // namespace hangars::ui

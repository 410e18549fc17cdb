#pragma once

#include <optional>
#include <string_view>

#include "engine/Component.h"

namespace hangars {

class Camera;
class Canvas;

// What a renderer is told about the place where it draws. The clip rectangle is already set on the canvas.
struct DrawContext {
    Canvas& canvas;
    const Camera& camera;
    Affine toCanvas;        // From the object's own units (y up) to the canvas's pixels (y down).
    Affine screenToCanvas;  // The same from the Screen, for what Camera::WorldToScreen has projected.
    float alpha = 1;        // Of all the groups around the object together.
    // Canvas pixels to a design unit under an unzoomed camera. Unlike toCanvas it does not change while an
    // object grows or shrinks, so text and art are rasterised for it.
    float pixelsPerUnit = 1;

    // Draws a picture about the object's origin. A size of zero means the picture's natural size.
    void DrawCentred(std::string_view pictureName, Vec2 size, Colour tint = {}) const;
};

// Base of every component that can be seen. An object's renderers draw in the order they were added.
class Renderer : public Component {
public:
    virtual void Draw(const DrawContext& context) = 0;
    // Called for every renderer of a scene, shown or not, when the scene has been loaded on a display: the
    // moment to rasterise what Draw will need.
    virtual void Prepare() {}

protected:
    // Has a picture ready for DrawCentred at that size, shown `atRest` times larger by a camera that has not
    // zoomed. Where zoom is above that, the picture is also rasterised magnified by it, off the frame if it
    // is large, once it is first drawn larger.
    static void Preload(std::string_view pictureName, Vec2 size, float zoom = 1, float atRest = 1);
};

// Fades and clips its own object and everything below it. What is clipped away cannot be hit either.
class DrawGroup : public Component {
public:
    float alpha = 1;
    std::optional<Rect> clip;  // In the object's own units.
};

}  // namespace hangars

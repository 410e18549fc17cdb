/*
 * Draws pictures centred on an object's origin and rasterises them ahead at the scale they will be
 * drawn; a picture that Find does not return is skipped.
 */
#include "engine/Renderer.h"

#include "engine/draw/Canvas.h"
#include "engine/draw/Pictures.h"

namespace hangars {

void DrawContext::DrawCentred(std::string_view pictureName, Vec2 size, Colour tint) const {
    const Picture* picture = Pictures::Get().Find(pictureName);
    if (!picture) return;
    const Vec2 half = (size == Vec2(0, 0) ? picture->size : size) / 2.F;
    const Quad corners{toCanvas.Point({-half.x, half.y}), toCanvas.Point(half),
                       toCanvas.Point({half.x, -half.y}), toCanvas.Point(-half)};
    canvas.DrawPicture(*picture, corners, tint.WithAlpha(tint.a * alpha));
}

void Renderer::Preload(std::string_view pictureName, Vec2 size, float zoom, float atRest) {
    Pictures& art = Pictures::Get();
    const Picture* picture = art.Find(pictureName);
    if (!picture) return;
    // A width of 64 for a picture 32 wide gives 2; with atRest 1 and zoom 3 it is preloaded at 2
    // and, when needed, at 6.
    const float scale = size.x == 0 ? 1 : size.x / picture->size.x;
    art.Preload(pictureName, scale * atRest);
    if (zoom > atRest) art.PreloadWhenNeeded(pictureName, scale * zoom);
}

}  // namespace hangars

#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "engine/Math.h"
#include "engine/draw/Fonts.h"

struct SDL_Renderer;

namespace hangars {

struct Picture;
class Pictures;
struct Region;

// The places of a picture's top left, top right, bottom right and bottom left corners.
using Quad = std::array<Vec2, 4>;

struct Vertex {
    Vec2 position{0, 0};
    Colour colour;
    // (0, 0) is the picture's top left corner and (1, 1) its bottom right one.
    Vec2 uv{0, 0};
};

// What a frame is drawn on, in pixels from its top left corner, y down. Later drawing covers earlier drawing.
// Owned by the display; it keeps the textures of pictures and characters, and batches what it is given until
// the frame is presented, leaving out what a large opaque rectangle drawn later would hide.
class Canvas {
public:
    explicit Canvas(SDL_Renderer& renderer);
    ~Canvas();

    Vec2 Size() const;
    // Pixels per design unit.
    float PixelsPerUnit() const;

    // Nothing is drawn outside the clip rectangle. No rectangle means the whole canvas.
    void SetClip(const std::optional<Rect>& clip);
    const std::optional<Rect>& Clip() const;

    void FillRect(const Rect& rect, Colour colour);
    void FillQuad(const Quad& corners, Colour colour);
    // Three vertices to a triangle.
    void FillTriangles(std::span<const Vertex> vertices);

    // `scale` is the size at which the picture is rasterised, in design units per picture unit. Pass its size
    // at rest, so that an animation reuses one texture; with 0 it follows the corners in coarse steps.
    void DrawPicture(const Picture& picture, const Quad& corners, Colour tint, float scale = 0);
    void DrawTriangles(const Picture& picture, std::span<const Vertex> vertices, float scale = 1);

    // How a character is set down: `pen` is its place on the baseline, and `right` and `down` are where one
    // pixel of the rasterised character leads, which is (1, 0) and (0, 1) unless the text is scaled or
    // turned.
    struct GlyphPlace {
        Vec2 pen{0, 0};
        Vec2 right{1, 0};
        Vec2 down{0, 1};
    };
    void DrawGlyph(char32_t character, Font font, float pixelSize, const GlyphPlace& place, Colour colour);

    // Runs `draw` once without drawing, rasterises together what it asked for, and so has it ready for the
    // real drawing that follows. A frame that needs many new pictures, such as a scene's first, takes less
    // time.
    void Gather(const std::function<void()>& draw);
    bool IsGathering() const;

    // Returns once the art that is being rasterised off the frame is done and uploaded: true if there was
    // any, which the next frame shows.
    bool WaitForArt();

    // For tests and benchmarks: how many pictures and how many characters the canvas has ever rasterised.
    int RasterisedCount() const;
    int GlyphCount() const;

private:
    friend class Display;
    struct State;

    void Begin(const Rect& viewport, Pictures& pictures, Fonts& fonts);
    void DrawPosed(const Picture& posed, const Affine& frameToCanvas, Colour tint);
    bool DrawsOpaqueInteriorApart(const Region& region, const Quad& corners, Colour tint);
    void Flush();
    void DropTextures();

    std::unique_ptr<State> state_;
};

}  // namespace hangars

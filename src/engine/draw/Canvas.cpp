#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Screen.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/Textures.h"

namespace hangars {
namespace {

constexpr std::array<std::size_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

// An opaque part of a picture is drawn without blending once it would cover this share of the canvas.
constexpr float kLeastOpaqueShare = 1.F / 8;
// Corners this far from a parallelogram's, in pixels, keep the picture whole.
constexpr float kParallelTolerance = 0.01F;

// A glyph this close to its rasterised size and upright is put on whole pixels.
constexpr float kUnscaledTolerance = 0.002F;

// NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and lround is too slow for every vertex.
Uint8 Byte(float channel) { return static_cast<Uint8>(std::clamp(channel, 0.0F, 1.0F) * 255 + 0.5F); }

float Distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

std::array<Vertex, 6> Triangles(const Quad& corners, Colour colour) {
    const Quad uvs{{{0, 0}, {1, 0}, {1, 1}, {0, 1}}};
    std::array<Vertex, 6> vertices;
    std::transform(kQuadTriangles.begin(), kQuadTriangles.end(), vertices.begin(), [&](std::size_t corner) {
        return Vertex{corners[corner], colour, uvs[corner]};
    });
    return vertices;
}

// Where the corners of a posed picture's base lie, given where its frame's corners (0, 0), (1, 0) and (0, 1)
// lie.
Quad PosedCorners(const Picture& posed, const Affine& frameToCanvas) {
    const Pose& pose = posed.pose;
    const Vec2 base = posed.posedBase->size;
    const Vec2 half = base * (pose.width / base.x / 2);
    Quad corners;
    const Quad offsets{{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 inFrame = pose.centre + Rotated(offsets[i], pose.degrees);
        corners[i] = frameToCanvas.Point(inFrame / pose.frameSize);
    }
    return corners;
}

}  // namespace

struct Canvas::State {
    explicit State(SDL_Renderer& target) : renderer(target), textures(target) {}

    // Queues triangles, after sending off those that need another texture or blend mode.
    void Add(const Region& region, std::span<const Vertex> added) { Add(region, added, region.isOpaque); }

    void Add(const Region& region, std::span<const Vertex> added, bool isOpaqueArt) {
        if (isClippedAway || isGathering) return;
        const bool isSolid = std::all_of(added.begin(), added.end(),
                                         [](const Vertex& vertex) { return vertex.colour.a >= 1; });
        // Blending is what a software renderer spends its time on.
        const SDL_BlendMode mode = isOpaqueArt && isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (region.texture.get() != texture || mode != blendMode) Flush();
        texture = region.texture.get();
        blendMode = mode;

        const Vec2 span = region.uvMax - region.uvMin;
        for (const Vertex& vertex : added) {
            const Colour& colour = vertex.colour;
            vertices.push_back(
                {{vertex.position.x, vertex.position.y},
                 {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)},
                 {region.uvMin.x + vertex.uv.x * span.x, region.uvMin.y + vertex.uv.y * span.y}});
        }
    }

    void Flush() {
        if (vertices.empty()) return;
        if (texture) {
            SDL_SetTextureBlendMode(texture, blendMode);
        } else {
            SDL_SetRenderDrawBlendMode(&renderer, blendMode);
        }
        SDL_RenderGeometry(&renderer, texture, vertices.data(), static_cast<int>(vertices.size()), nullptr,
                           0);
        vertices.clear();
    }

    SDL_Renderer& renderer;
    Textures textures;
    Fonts* fonts = nullptr;
    Vec2 size{0, 0};
    std::optional<Rect> clip;
    bool isClippedAway = false;
    bool isGathering = false;

    std::vector<SDL_Vertex> vertices;
    SDL_Texture* texture = nullptr;
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
};

Canvas::Canvas(SDL_Renderer& renderer) : state_(std::make_unique<State>(renderer)) {}
Canvas::~Canvas() = default;

Vec2 Canvas::Size() const { return state_->size; }
float Canvas::PixelsPerUnit() const {
    return std::min(Size().x / Screen::kDesignWidth, Size().y / Screen::kDesignHeight);
}
const std::optional<Rect>& Canvas::Clip() const { return state_->clip; }
int Canvas::RasterisedCount() const { return state_->textures.RasterisedCount(); }
int Canvas::GlyphCount() const { return state_->textures.GlyphCount(); }

void Canvas::SetClip(const std::optional<Rect>& clip) {
    if (clip == state_->clip) return;
    Flush();
    state_->clip = clip;
    const SDL_Rect pixels = WholePixels(clip.value_or(Rect{}));
    // SDL takes an empty rectangle to mean no clipping at all.
    state_->isClippedAway = clip && SDL_RectEmpty(&pixels);
    SDL_RenderSetClipRect(&state_->renderer, SDL_RectEmpty(&pixels) ? nullptr : &pixels);
}

void Canvas::FillRect(const Rect& rect, Colour colour) {
    const float right = rect.x + rect.width;
    const float bottom = rect.y + rect.height;
    FillQuad({{{rect.x, rect.y}, {right, rect.y}, {right, bottom}, {rect.x, bottom}}}, colour);
}

void Canvas::FillQuad(const Quad& corners, Colour colour) {
    if (colour.a > 0) FillTriangles(Triangles(corners, colour));
}

void Canvas::FillTriangles(std::span<const Vertex> vertices) { state_->Add({.isOpaque = true}, vertices); }

void Canvas::DrawPicture(const Picture& picture, const Quad& corners, Colour tint, float scale) {
    if (picture.posedBase) {
        return DrawPosed(picture, {corners[1] - corners[0], corners[3] - corners[0], corners[0]}, tint);
    }
    const float width = Distance(corners[0], corners[1]);
    const float height = Distance(corners[0], corners[3]);
    if (!(tint.a > 0 && width > 0 && height > 0 && picture.size.x > 0)) return;
    const float drawnScale = std::max(width / picture.size.x, height / picture.size.y) / PixelsPerUnit();
    Textures& textures = state_->textures;
    const Region& region =
        scale > 0 ? textures.AtScale(picture, scale) : textures.NearScale(picture, drawnScale);
    if (!DrawsOpaqueInteriorApart(region, corners, tint)) state_->Add(region, Triangles(corners, tint));
}

// A picture with a large opaque middle, such as a board, is drawn as that middle without blending and the
// four strips around it with blending, which shows the same pixels.
bool Canvas::DrawsOpaqueInteriorApart(const Region& region, const Quad& corners, Colour tint) {
    const Vec2 across = corners[1] - corners[0];
    const Vec2 down = corners[3] - corners[0];
    const Vec2 inner = region.opaqueMax - region.opaqueMin;
    const float innerPixels = std::abs(across.x * down.y - across.y * down.x) * inner.x * inner.y;
    if (!(tint.a >= 1 && inner.x > 0 && inner.y > 0 &&
          innerPixels >= kLeastOpaqueShare * Size().x * Size().y))
        return false;
    if (Distance(corners[0] + corners[2], corners[1] + corners[3]) > kParallelTolerance) return false;

    const auto at = [&](float u, float v) {
        return Vertex{corners[0] + across * u + down * v, tint, {u, v}};
    };
    const auto piece = [&](Vec2 min, Vec2 max, bool isOpaque) {
        const Quad uvs{{min, {max.x, min.y}, max, {min.x, max.y}}};
        std::array<Vertex, 6> vertices;
        std::transform(kQuadTriangles.begin(), kQuadTriangles.end(), vertices.begin(),
                       [&](std::size_t corner) { return at(uvs[corner].x, uvs[corner].y); });
        state_->Add(region, vertices, isOpaque);
    };
    const Vec2 min = region.opaqueMin;
    const Vec2 max = region.opaqueMax;
    piece({0, 0}, {1, min.y}, false);
    piece({0, max.y}, {1, 1}, false);
    piece({0, min.y}, {min.x, max.y}, false);
    piece({max.x, min.y}, {1, max.y}, false);
    piece(min, max, true);
    return true;
}

void Canvas::DrawTriangles(const Picture& picture, std::span<const Vertex> vertices, float scale) {
    if (vertices.size() >= 3 && picture.posedBase) {
        // The whole frame, from the mapping that the first triangle makes.
        const Affine uvs{vertices[1].uv - vertices[0].uv, vertices[2].uv - vertices[0].uv, vertices[0].uv};
        const Affine places{vertices[1].position - vertices[0].position,
                            vertices[2].position - vertices[0].position, vertices[0].position};
        return DrawPosed(picture, places * uvs.Inverse(), vertices[0].colour);
    }
    if (vertices.empty() || !(scale > 0 && picture.size.x > 0)) return;
    state_->Add(state_->textures.AtScale(picture, scale), vertices);
}

// The base's rasters are shared by all poses, whatever their sizes; preloading it keeps it sharp.
void Canvas::DrawPosed(const Picture& posed, const Affine& frameToCanvas, Colour tint) {
    const Picture& base = *posed.posedBase;
    if (!(posed.pose.opacity > 0 && base.size.x > 0)) return;
    tint.a *= posed.pose.opacity;
    const Quad corners = PosedCorners(posed, frameToCanvas);
    const float width = Distance(corners[0], corners[1]);
    if (!(tint.a > 0 && width > 0)) return;
    const float drawnScale = width / base.size.x / PixelsPerUnit();
    state_->Add(state_->textures.NearScale(base, drawnScale), Triangles(corners, tint));
}

void Canvas::DrawGlyph(char32_t character, Font font, float pixelSize, const GlyphPlace& place,
                       Colour colour) {
    const Textures::Glyph& glyph = state_->textures.ForCharacter(*state_->fonts, character, font, pixelSize);
    if (!glyph.region.texture) return;

    GlyphPlace at = place;
    if (Distance(at.right, {1, 0}) < kUnscaledTolerance && Distance(at.down, {0, 1}) < kUnscaledTolerance) {
        at = {.pen = {std::round(at.pen.x), std::round(at.pen.y)}};
    }
    const Vec2 topLeft = at.pen + at.right * glyph.topLeft.x + at.down * glyph.topLeft.y;
    const Vec2 across = at.right * glyph.size.x;
    const Vec2 down = at.down * glyph.size.y;
    if (glyph.hasOwnColours) colour = {1, 1, 1, colour.a};
    state_->Add(glyph.region,
                Triangles({topLeft, topLeft + across, topLeft + across + down, topLeft + down}, colour));
}

void Canvas::Gather(const std::function<void()>& draw) {
    const std::optional<Rect> clip = Clip();
    state_->isGathering = true;
    state_->textures.BeginGathering();
    draw();
    state_->textures.RasteriseGathered();
    state_->isGathering = false;
    SetClip(clip);
}

bool Canvas::IsGathering() const { return state_->isGathering; }

void Canvas::Begin(const Rect& viewport, Pictures& pictures, Fonts& fonts) {
    SetClip(std::nullopt);
    Flush();
    const SDL_Rect pixels = WholePixels(viewport);
    SDL_RenderSetViewport(&state_->renderer, &pixels);
    state_->size = {viewport.width, viewport.height};
    state_->fonts = &fonts;
    state_->textures.BeginFrame(pictures, PixelsPerUnit());
}

void Canvas::Flush() { state_->Flush(); }
void Canvas::DropTextures() { state_->textures.Clear(); }

}  // namespace hangars

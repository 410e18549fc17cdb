#include "engine/draw/Canvas.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/Screen.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/Textures.h"

namespace hangars {
namespace {

constexpr std::array<std::size_t, 6> kQuadTriangles{0, 1, 2, 0, 2, 3};

// An opaque part of a picture is drawn without blending once it would cover this share of the canvas.
constexpr float kLeastOpaqueShare = 1.F / 8;
// A batch is drawn around a later cover once this share of the canvas would be hidden.
constexpr float kLeastHiddenShare = 1.F / 32;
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

    struct Batch {
        std::shared_ptr<SDL_Texture> texture;
        SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
        std::optional<SDL_Rect> clip;
        SDL_Rect bounds{};  // Whole pixels, within the clip.
        std::size_t begin = 0;
        std::size_t end = 0;
    };
    // Pixels that an opaque rectangle in a batch covers, so that batches before it need not draw them.
    struct Cover {
        SDL_Rect rect{};
        std::size_t firstBatch = 0;
    };

    static constexpr float kFar = 1e9F;

    // Queues triangles, in a new batch if they need another texture or blend mode.
    void Add(const Region& region, std::span<const Vertex> added) { Add(region, added, region.isOpaque); }

    void Add(const Region& region, std::span<const Vertex> added, bool isOpaqueArt) {
        if (isClippedAway || isGathering) return;
        const bool isSolid = std::all_of(added.begin(), added.end(),
                                         [](const Vertex& vertex) { return vertex.colour.a >= 1; });
        // Blending is what a software renderer spends its time on.
        const SDL_BlendMode mode = isOpaqueArt && isSolid ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
        if (region.texture != texture || mode != blendMode) EndBatch();
        if (region.texture != texture) texture = region.texture;
        blendMode = mode;

        const Vec2 span = region.uvMax - region.uvMin;
        for (const Vertex& vertex : added) {
            const Colour& colour = vertex.colour;
            queued.push_back(
                {{vertex.position.x, vertex.position.y},
                 {Byte(colour.r), Byte(colour.g), Byte(colour.b), Byte(colour.a)},
                 {region.uvMin.x + vertex.uv.x * span.x, region.uvMin.y + vertex.uv.y * span.y}});
            batchMin = {std::min(batchMin.x, vertex.position.x), std::min(batchMin.y, vertex.position.y)};
            batchMax = {std::max(batchMax.x, vertex.position.x), std::max(batchMax.y, vertex.position.y)};
        }
        if (mode == SDL_BLENDMODE_NONE) NoteCover(added);
    }

    // An upright opaque rectangle as large as a board's middle hides what was drawn under it before.
    void NoteCover(std::span<const Vertex> added) {
        if (added.size() != kQuadTriangles.size()) return;
        const Vec2 a = added[0].position;
        const Vec2 b = added[1].position;
        const Vec2 c = added[2].position;
        const Vec2 d = added[5].position;
        // Laid out as Triangles lays a quad out, and upright.
        if (!(added[3].position == a && added[4].position == c)) return;
        if (!(a.y == b.y && b.x == c.x && c.y == d.y && d.x == a.x)) return;
        // Pixels a whole pixel inside its edges, so that every one of them is surely covered.
        const Rect rect = Rect::Between(a, c);
        const int left = static_cast<int>(std::ceil(rect.x)) + 1;
        const int top = static_cast<int>(std::ceil(rect.y)) + 1;
        SDL_Rect cover{left, top, static_cast<int>(std::floor(rect.x + rect.width)) - 1 - left,
                       static_cast<int>(std::floor(rect.y + rect.height)) - 1 - top};
        const SDL_Rect shown = Shown();
        if (!SDL_IntersectRect(&cover, &shown, &cover)) return;
        if (static_cast<float>(cover.w) * static_cast<float>(cover.h) < kLeastOpaqueShare * size.x * size.y)
            return;
        covers.push_back({cover, batches.size()});
    }

    void EndBatch() {
        if (queued.size() == batchStart) return;
        SDL_Rect bounds{static_cast<int>(std::floor(batchMin.x)), static_cast<int>(std::floor(batchMin.y)), 0,
                        0};
        bounds.w = static_cast<int>(std::ceil(batchMax.x)) - bounds.x;
        bounds.h = static_cast<int>(std::ceil(batchMax.y)) - bounds.y;
        const SDL_Rect shown = Shown();
        if (!SDL_IntersectRect(&bounds, &shown, &bounds)) bounds = {};
        batches.push_back({texture, blendMode, clipPixels, bounds, batchStart, queued.size()});
        batchStart = queued.size();
        batchMin = {kFar, kFar};
        batchMax = {-kFar, -kFar};
    }

    // Sends the frame's batches off, each drawn around the largest cover that a later batch puts over it.
    void Submit() {
        EndBatch();
        const float leastHidden = kLeastHiddenShare * size.x * size.y;
        for (std::size_t index = 0; index < batches.size(); ++index) {
            const Batch& batch = batches[index];
            const SDL_Rect* hole = nullptr;
            float hidden = leastHidden;
            for (const Cover& cover : covers) {
                SDL_Rect overlap;
                if (cover.firstBatch <= index || !SDL_IntersectRect(&batch.bounds, &cover.rect, &overlap))
                    continue;
                const float pixels = static_cast<float>(overlap.w) * static_cast<float>(overlap.h);
                if (pixels >= hidden) {
                    hidden = pixels;
                    hole = &cover.rect;
                }
            }
            if (hole) {
                DrawAround(batch, *hole);
            } else {
                Draw(batch, batch.clip ? &*batch.clip : nullptr);
            }
        }
        SDL_RenderSetClipRect(&renderer, nullptr);
        batches.clear();
        covers.clear();
        queued.clear();
        batchStart = 0;
        // So that a scene's textures can go before the next scene's are made.
        texture.reset();
    }

    // The same pixels as drawing it whole, but for those in the hole: the bands above, below, left and right
    // of it.
    void DrawAround(const Batch& batch, const SDL_Rect& hole) {
        const SDL_Rect& all = batch.bounds;
        const int holeBottom = hole.y + hole.h;
        const int holeRight = hole.x + hole.w;
        const int top = std::max(all.y, hole.y);
        const int bottom = std::min(all.y + all.h, holeBottom);
        const std::array<SDL_Rect, 4> bands{{{all.x, all.y, all.w, hole.y - all.y},
                                             {all.x, holeBottom, all.w, all.y + all.h - holeBottom},
                                             {all.x, top, hole.x - all.x, bottom - top},
                                             {holeRight, top, all.x + all.w - holeRight, bottom - top}}};
        for (const SDL_Rect& band : bands) {
            SDL_Rect shown;
            if (SDL_IntersectRect(&band, &all, &shown)) Draw(batch, &shown);
        }
    }

    void Draw(const Batch& batch, const SDL_Rect* clipTo) {
        SDL_RenderSetClipRect(&renderer, clipTo);
        if (batch.texture) {
            SDL_SetTextureBlendMode(batch.texture.get(), batch.blendMode);
        } else {
            SDL_SetRenderDrawBlendMode(&renderer, batch.blendMode);
        }
        SDL_RenderGeometry(&renderer, batch.texture.get(), queued.data() + batch.begin,
                           static_cast<int>(batch.end - batch.begin), nullptr, 0);
    }

    // Draws once, where nothing shows, in each state that a scene's first frame draws in: the driver readies
    // its shaders at a state's first draw, and a software one takes milliseconds for each.
    void WarmUp() {
        if (std::exchange(isWarm, true)) return;
        constexpr SDL_Color kSeeThrough{255, 255, 255, 0};
        const std::array<SDL_Vertex, 3> away{{{{-2, -2}, kSeeThrough, {0, 0}},
                                              {{-1, -2}, kSeeThrough, {1, 0}},
                                              {{-2, -1}, kSeeThrough, {0, 1}}}};
        for (const SDL_BlendMode mode : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND}) {
            SDL_SetRenderDrawBlendMode(&renderer, mode);
            SDL_RenderGeometry(&renderer, nullptr, away.data(), static_cast<int>(away.size()), nullptr, 0);
        }
        // Sides of a power of two, as on an atlas page, and not, as in a picture of its own.
        for (const int side : {1, 3}) {
            SDL_Texture* texture =
                SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, side, side);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_RenderGeometry(&renderer, texture, away.data(), static_cast<int>(away.size()), nullptr, 0);
            SDL_RenderFlush(&renderer);
            SDL_DestroyTexture(texture);
        }
    }

    // The canvas, or the part of it that the clip leaves.
    SDL_Rect Shown() const {
        return clipPixels.value_or(SDL_Rect{0, 0, static_cast<int>(size.x), static_cast<int>(size.y)});
    }

    SDL_Renderer& renderer;
    Textures textures;
    Fonts* fonts = nullptr;
    Vec2 size{0, 0};
    std::optional<Rect> clip;
    std::optional<SDL_Rect> clipPixels;
    bool isClippedAway = false;
    bool isGathering = false;
    bool isWarm = false;

    // The frame so far: its batches go to the renderer when it is presented.
    std::vector<SDL_Vertex> queued;
    std::vector<Batch> batches;
    std::vector<Cover> covers;
    // The batch being added to.
    std::size_t batchStart = 0;
    Vec2 batchMin{kFar, kFar};
    Vec2 batchMax{-kFar, -kFar};
    std::shared_ptr<SDL_Texture> texture;
    SDL_BlendMode blendMode = SDL_BLENDMODE_BLEND;
};

Canvas::Canvas(SDL_Renderer& renderer) : state_(std::make_unique<State>(renderer)) {}
Canvas::~Canvas() = default;

Vec2 Canvas::Size() const { return state_->size; }
float Canvas::PixelsPerUnit() const {
    return std::min(Size().x / Screen::kDesignWidth, Size().y / Screen::kDesignHeight);
}
const std::optional<Rect>& Canvas::Clip() const { return state_->clip; }
bool Canvas::WaitForArt() { return state_->textures.WaitForArt(); }
int Canvas::RasterisedCount() const { return state_->textures.RasterisedCount(); }
int Canvas::GlyphCount() const { return state_->textures.GlyphCount(); }

void Canvas::SetClip(const std::optional<Rect>& clip) {
    if (clip == state_->clip) return;
    state_->EndBatch();
    state_->clip = clip;
    const SDL_Rect pixels = WholePixels(clip.value_or(Rect{}));
    // SDL takes an empty rectangle to mean no clipping at all.
    state_->isClippedAway = clip && SDL_RectEmpty(&pixels);
    state_->clipPixels = SDL_RectEmpty(&pixels) ? std::nullopt : std::optional(pixels);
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
    // The middle first, so that the strips are not drawn around it.
    piece(min, max, true);
    piece({0, 0}, {1, min.y}, false);
    piece({0, max.y}, {1, 1}, false);
    piece({0, min.y}, {min.x, max.y}, false);
    piece({max.x, min.y}, {1, max.y}, false);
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
    state_->textures.RasteriseGathered([this] { state_->WarmUp(); });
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

void Canvas::Flush() { state_->Submit(); }
void Canvas::DropTextures() { state_->textures.Clear(); }

}  // namespace hangars

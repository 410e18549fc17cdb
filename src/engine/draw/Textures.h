#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/Fonts.h"
#include "engine/draw/Rasterise.h"

namespace hangars {

struct Picture;
class Pictures;

// Decides when a picture or a character is rasterised and at which size, and keeps the result. Owned by the
// canvas.
class Textures {
public:
    struct Glyph {
        Region region;
        // The region's rectangle in pixels, relative to the pen.
        Vec2 topLeft{0, 0};
        Vec2 size{0, 0};
        bool hasOwnColours = false;
    };

    explicit Textures(SDL_Renderer& renderer) : atlas_(renderer) {}

    // Drops what is out of date and rasterises what has been preloaded.
    void BeginFrame(const Pictures& pictures, float pixelsPerUnit);
    void Clear();
    // Returns once the art that is being rasterised off the frame is done and uploaded: true if there was
    // any, which the next frame shows.
    bool WaitForArt();

    // While gathering, the pictures that are asked for are only noted, and their regions are blank. Then they
    // are rasterised together, on several threads.
    void BeginGathering() { isGathering_ = true; }
    // The main thread runs `meanwhile` once the other threads have started.
    void RasteriseGathered(const std::function<void()>& meanwhile = {});

    // Scales are in design units per picture unit. For art at rest: sharp at exactly this scale.
    const Region& AtScale(const Picture& picture, float scale);
    // For art whose scale keeps changing: good enough, and seldom new.
    const Region& NearScale(const Picture& picture, float scale);
    const Glyph& ForCharacter(Fonts& fonts, char32_t character, Font font, float pixelSize);

    int RasterisedCount() const { return rasterisedCount_; }
    int GlyphCount() const { return glyphCount_; }

private:
    struct Raster {
        float scale = 0;
        Region region;
    };
    struct Rasters {
        // From small to large.
        std::vector<Raster> bySize;
        int revision = 0;
        bool isPreloaded = false;
        // Preloaded for when it is needed: rasterised off the frame the first time that the picture is drawn
        // larger than every raster it has, which stand in for it meanwhile.
        float laterScale = 0;
        bool isLaterStarted = false;
    };

    // A raster made off the frame on its way to the card, with so many of its rows.
    struct Arriving {
        Region region;
        int rows = 0;
    };

    struct Wish {
        const Picture* picture = nullptr;
        float scale = 0;
    };

    // Puts a gathered raster in its place.
    void Fill(const Wish& wish, const Image& image);
    void StartLater(const Picture& picture, Rasters& rasters);
    // One step of bringing art that was made off the frame to the card; false when there is none.
    bool Bring();
    bool IsWanted(const OffFrameRasteriser::Done& made);
    const Region* Reusable(const Picture& picture, float scale, float largestRatio);
    // Into its place by size.
    static Region& Insert(Rasters& rasters, Raster raster);
    const Region& Rasterise(const Picture& picture, float scale);
    // Rasterised SVG shares the atlas; an image has a region alone, whose memory goes with it.
    Region Place(const Picture& picture, const Image& image);
    float LargestScale(const Picture& picture) const;

    Atlas atlas_;
    std::unordered_map<const Picture*, Rasters> pictures_;
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    bool isGathering_ = false;
    std::vector<Wish> wishes_;
    float pixelsPerUnit_ = 1;
    int releaseCount_ = 0;
    std::size_t preloadsDone_ = 0;
    int rasterisedCount_ = 0;
    int glyphCount_ = 0;
    // Made off the frame, to be uploaded: the first one is arriving.
    std::deque<OffFrameRasteriser::Done> made_;
    std::optional<Arriving> arriving_;
    // Last, so that its thread stops first.
    OffFrameRasteriser offFrame_;
};

}  // namespace hangars

#include "engine/draw/Textures.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/draw/Pictures.h"

namespace hangars {
namespace {

constexpr float kLargestSide = 2560;
// Smaller than this, a growing sprite would run through several rasters in as many frames.
constexpr float kSmallestMovingSide = 48;
// Atlas pages only ever fill up. Past this many, everything is dropped and what is still shown comes back.
constexpr int kMaxPages = 12;

// How far a raster may be from the size at which it is drawn. Beyond twice, filtering skips pixels.
constexpr float kSmallestRatio = 0.97F;
constexpr float kLargestRatioAtRest = 1.25F;
constexpr float kLargestRatioMoving = 2;

float LongSide(const Picture& picture) { return std::max(picture.size.x, picture.size.y); }

int Pixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

Image Render(const Picture& picture, float pixelsPerPictureUnit) {
    const int width = Pixels(picture.size.x * pixelsPerPictureUnit);
    const int height = Pixels(picture.size.y * pixelsPerPictureUnit);
    Image image = picture.image.IsEmpty() ? Image::FromSvg(picture.svg, width, height).value_or(Image(1, 1))
                                          : picture.image.Resized(width, height);
    image.BleedEdges();
    return image;
}

}  // namespace

void Textures::BeginFrame(const Pictures& pictures, float pixelsPerUnit) {
    if (pixelsPerUnit != pixelsPerUnit_ || pictures.ReleaseCount() != releaseCount_ ||
        atlas_.PageCount() > kMaxPages) {
        Clear();
        pixelsPerUnit_ = pixelsPerUnit;
        releaseCount_ = pictures.ReleaseCount();
    }
    const auto isReplaced = [](const auto& entry) { return entry.first->revision != entry.second.revision; };
    if (std::erase_if(pictures_, isReplaced) > 0) preloadsDone_ = 0;

    for (; preloadsDone_ < pictures.Preloads().size(); ++preloadsDone_) {
        const Pictures::Preloaded& preloaded = pictures.Preloads()[preloadsDone_];
        AtScale(*preloaded.picture, preloaded.scale);
        pictures_[preloaded.picture].isPreloaded = true;
    }
}

void Textures::Clear() {
    pictures_.clear();
    glyphs_.clear();
    atlas_.Clear();
    preloadsDone_ = 0;
}

const Region& Textures::AtScale(const Picture& picture, float scale) {
    scale = std::min(scale, LargestScale(picture));
    const bool isPreloaded = pictures_[&picture].isPreloaded;
    const Region* region = Reusable(picture, scale, isPreloaded ? kLargestRatioMoving : kLargestRatioAtRest);
    return region ? *region : Rasterise(picture, scale);
}

const Region& Textures::NearScale(const Picture& picture, float scale) {
    const float smallest = kSmallestMovingSide / LongSide(picture) / pixelsPerUnit_;
    scale = std::min(std::max(scale, smallest), LargestScale(picture));
    const Rasters& rasters = pictures_[&picture];
    const float largestRatio = rasters.isPreloaded ? std::numeric_limits<float>::max() : kLargestRatioMoving;
    if (const Region* region = Reusable(picture, scale, largestRatio)) return *region;
    if (rasters.isPreloaded) return rasters.bySize.back().region;
    const float nextHalfOctave = std::exp2(std::ceil(2 * std::log2(scale * kSmallestRatio)) / 2);
    return Rasterise(picture, std::min(nextHalfOctave, LargestScale(picture)));
}

const Textures::Glyph& Textures::ForCharacter(Fonts& fonts, char32_t character, Font font, float pixelSize) {
    const auto quarterPixels = static_cast<std::uint64_t>(std::lround(pixelSize * 4));
    const std::uint64_t key = std::uint64_t{character} << 32 | quarterPixels << 2 |
                              static_cast<unsigned>(font.weight) << 1 | static_cast<unsigned>(font.hanStyle);
    const auto [entry, isNew] = glyphs_.try_emplace(key);
    if (!isNew) return entry->second;

    const GlyphImage glyph = fonts.Rasterise(character, font, pixelSize);
    if (glyph.image.IsEmpty()) return entry->second;
    ++glyphCount_;
    // A clear rim keeps the edges smooth while the text is scaled or turned.
    Image image = glyph.image.Cropped(-1, -1, glyph.image.Width() + 2, glyph.image.Height() + 2);
    image.BleedEdges();
    return entry->second = {atlas_.Add(image),
                            {static_cast<float>(glyph.left - 1), static_cast<float>(glyph.top - 1)},
                            {static_cast<float>(image.Width()), static_cast<float>(image.Height())},
                            glyph.hasOwnColours};
}

const Region* Textures::Reusable(const Picture& picture, float scale, float largestRatio) {
    const Rasters& rasters = pictures_[&picture];
    for (const Raster& raster : rasters.bySize) {
        if (raster.scale < scale * kSmallestRatio) continue;
        return raster.scale <= scale * largestRatio ? &raster.region : nullptr;
    }
    return nullptr;
}

const Region& Textures::Rasterise(const Picture& picture, float scale) {
    ++rasterisedCount_;
    const Image image = Render(picture, scale * pixelsPerUnit_);
    Rasters& rasters = pictures_[&picture];
    rasters.revision = picture.revision;
    const auto larger = std::find_if(rasters.bySize.begin(), rasters.bySize.end(),
                                     [scale](const Raster& raster) { return raster.scale > scale; });
    const Region region = picture.image.IsEmpty() ? atlas_.Add(image) : atlas_.AddAlone(image);
    return rasters.bySize.insert(larger, {scale, region})->region;
}

float Textures::LargestScale(const Picture& picture) const {
    // Pixels gain nothing from being enlarged before they are drawn.
    const float pixelLimit = picture.image.IsEmpty() ? std::numeric_limits<float>::max() : 1;
    return std::min(pixelLimit, kLargestSide / LongSide(picture)) / pixelsPerUnit_;
}

}  // namespace hangars

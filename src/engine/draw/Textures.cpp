#include "engine/draw/Textures.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <span>
#include <thread>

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

// SVG is rasterised on the processor. A few threads take most of the wait out of a scene's first frame.
constexpr unsigned kMostRasterisingThreads = 4;

template <class Job>
void InParallel(std::size_t count, const Job& job) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < count; i = next++) job(i);
    };
    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min<std::size_t>({kMostRasterisingThreads, cores, count}); ++i) {
        helpers.emplace_back(work);
    }
    work();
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

    BeginGathering();
    for (; preloadsDone_ < pictures.Preloads().size(); ++preloadsDone_) {
        const Pictures::Preloaded& preloaded = pictures.Preloads()[preloadsDone_];
        AtScale(*preloaded.picture, preloaded.scale);
        pictures_[preloaded.picture].isPreloaded = true;
    }
    RasteriseGathered();
}

void Textures::RasteriseGathered() {
    isGathering_ = false;
    // A few at a time, so that no more pixels wait for the card than one large picture would.
    constexpr std::size_t kMostInBatch = 2 * kMostRasterisingThreads;
    constexpr float kPixelsInBatch = 1024 * 1024;
    std::vector<Image> images;
    for (std::size_t first = 0, end = 0; first < wishes_.size(); first = end) {
        float pixels = 0;
        for (end = first; end < wishes_.size() && end - first < kMostInBatch && pixels < kPixelsInBatch;
             ++end) {
            const Vec2 size = wishes_[end].picture->size * (wishes_[end].scale * pixelsPerUnit_);
            pixels += size.x * size.y;
        }
        const std::span<const Wish> batch(wishes_.data() + first, end - first);
        images.assign(batch.size(), {});
        InParallel(batch.size(), [&](std::size_t i) {
            images[i] = Render(*batch[i].picture, batch[i].scale * pixelsPerUnit_);
        });
        for (std::size_t i = 0; i < batch.size(); ++i) Fill(batch[i], images[i]);
    }
    wishes_.clear();
}

void Textures::Fill(const Wish& wish, const Image& image) {
    const Picture& picture = *wish.picture;
    for (Raster& raster : pictures_[&picture].bySize) {
        if (raster.scale != wish.scale || raster.region.texture) continue;
        raster.region = Place(picture, image);
        return;
    }
}

void Textures::Clear() {
    pictures_.clear();
    glyphs_.clear();
    wishes_.clear();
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
    Rasters& rasters = pictures_[&picture];
    rasters.revision = picture.revision;
    const auto larger = std::find_if(rasters.bySize.begin(), rasters.bySize.end(),
                                     [scale](const Raster& raster) { return raster.scale > scale; });
    // A wish stands in the list at once, so that what would reuse the raster reuses it.
    if (isGathering_) {
        wishes_.push_back({&picture, scale});
        return rasters.bySize.insert(larger, {scale, {}})->region;
    }
    const Image image = Render(picture, scale * pixelsPerUnit_);
    return rasters.bySize.insert(larger, {scale, Place(picture, image)})->region;
}

Region Textures::Place(const Picture& picture, const Image& image) {
    return picture.image.IsEmpty() ? atlas_.Add(image) : atlas_.AddAlone(image);
}

float Textures::LargestScale(const Picture& picture) const {
    // Pixels gain nothing from being enlarged before they are drawn.
    const float pixelLimit = picture.image.IsEmpty() ? std::numeric_limits<float>::max() : 1;
    return std::min(pixelLimit, kLargestSide / LongSide(picture)) / pixelsPerUnit_;
}

}  // namespace hangars

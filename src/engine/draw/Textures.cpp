#include "engine/draw/Textures.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <utility>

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
// So that no more pixels wait for the card than one large picture would.
constexpr float kMostPixelsWaiting = 2 * 1024 * 1024;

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

// The largest start first, so that the last to finish is a small one. Each is uploaded as soon as it and
// those before it are done, while the others are still being rasterised.
void Textures::RasteriseGathered() {
    isGathering_ = false;
    const std::vector<Wish> wishes = std::exchange(wishes_, {});
    const auto pixelsOf = [this](const Wish& wish) {
        const Vec2 size = wish.picture->size * (wish.scale * pixelsPerUnit_);
        return size.x * size.y;
    };
    std::vector<std::size_t> order(wishes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t left, std::size_t right) {
        return pixelsOf(wishes[left]) > pixelsOf(wishes[right]);
    });

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::optional<Image>> images(order.size());
    std::size_t started = 0;
    std::size_t uploaded = 0;
    float waitingPixels = 0;
    // Under the lock: the next one to rasterise, if it may start now.
    const auto claim = [&]() -> std::optional<std::size_t> {
        if (started == order.size()) return std::nullopt;
        const float pixels = pixelsOf(wishes[order[started]]);
        if (started > uploaded && waitingPixels + pixels > kMostPixelsWaiting) return std::nullopt;
        waitingPixels += pixels;
        return started++;
    };
    const auto rasterise = [&](std::unique_lock<std::mutex>& lock, std::size_t index) {
        const Wish& wish = wishes[order[index]];
        lock.unlock();
        Image image = Render(*wish.picture, wish.scale * pixelsPerUnit_);
        lock.lock();
        images[index] = std::move(image);
        changed.notify_all();
    };
    const auto help = [&] {
        std::unique_lock lock(mutex);
        while (started < order.size()) {
            if (const auto index = claim()) {
                rasterise(lock, *index);
            } else {
                changed.wait(lock);
            }
        }
    };

    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min<std::size_t>({kMostRasterisingThreads, cores, order.size()}); ++i) {
        helpers.emplace_back(help);
    }
    // Only this thread may upload. It rasterises too while the next to upload is not ready.
    std::unique_lock lock(mutex);
    for (; uploaded < order.size(); ++uploaded) {
        while (!images[uploaded]) {
            if (const auto index = claim()) {
                rasterise(lock, *index);
            } else {
                changed.wait(lock);
            }
        }
        const Image image = *std::exchange(images[uploaded], std::nullopt);
        lock.unlock();
        Fill(wishes[order[uploaded]], image);
        lock.lock();
        waitingPixels -= pixelsOf(wishes[order[uploaded]]);
        changed.notify_all();
    }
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

#include "engine/draw/Textures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <numeric>
#include <optional>
#include <thread>
#include <utility>

#include "engine/draw/Pictures.h"
#include "engine/draw/Rasterise.h"

namespace hangars {
namespace {

constexpr float kLargestSide = 2560;
// Smaller than this, a growing sprite would run through several rasters in as many frames.
constexpr float kSmallestMovingSide = 48;
// Atlas pages only ever fill up. Past this many, everything is dropped and what is still shown comes back.
constexpr int kMaxPages = 12;

// Smaller art costs little to keep, and is preloaded even where it may never be needed.
constexpr int kLeastPixelsMadeWhenNeeded = 1024 * 1024;
// How much of a raster made off the frame one frame uploads, in pixels: a few milliseconds' work.
constexpr int kUploadedPerFrame = 1024 * 1024;

// How far a raster may be from the size at which it is drawn. Beyond twice, filtering skips pixels.
constexpr float kSmallestRatio = 0.97F;
constexpr float kLargestRatioAtRest = 1.25F;
constexpr float kLargestRatioMoving = 2;

float LongSide(const Picture& picture) { return std::max(picture.size.x, picture.size.y); }

// So that no more pixels wait for the card than one large picture would.
constexpr float kMostPixelsWaiting = 2 * 1024 * 1024;
// A larger SVG is cut into bands of about this many pixels, which threads rasterise side by side.
constexpr float kBandPixels = 32 * 1024;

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
    Bring();

    BeginGathering();
    for (; preloadsDone_ < pictures.Preloads().size(); ++preloadsDone_) {
        const Pictures::Preloaded& preloaded = pictures.Preloads()[preloadsDone_];
        const Picture& picture = *preloaded.picture;
        const float scale = std::min(preloaded.scale, LargestScale(picture));
        const auto [width, height] = PixelSize(picture, scale * pixelsPerUnit_);
        if (!preloaded.isWhenNeeded || width * height < kLeastPixelsMadeWhenNeeded) {
            AtScale(picture, preloaded.scale);
            pictures_[&picture].isPreloaded = true;
            continue;
        }
        const bool isMade = Reusable(picture, scale, std::numeric_limits<float>::max()) != nullptr;
        Rasters& rasters = pictures_[&picture];
        if (!isMade && !rasters.isLaterStarted) {
            rasters.revision = picture.revision;
            rasters.laterScale = scale;
        }
    }
    RasteriseGathered();
}

void Textures::StartLater(const Picture& picture, Rasters& rasters) {
    ++rasterisedCount_;
    rasters.isLaterStarted = true;
    offFrame_.Start(picture, rasters.laterScale, rasters.laterScale * pixelsPerUnit_);
}

bool Textures::WaitForArt() {
    offFrame_.WaitForAll();
    bool isBrought = false;
    while (Bring()) isBrought = true;
    return isBrought;
}

// A frame makes the texture, and each of the next ones uploads some of its rows, so that none waits long.
bool Textures::Bring() {
    for (OffFrameRasteriser::Done& done : offFrame_.TakeDone()) made_.push_back(std::move(done));
    if (!arriving_) {
        while (!made_.empty() && !IsWanted(made_.front())) made_.pop_front();
        if (made_.empty()) return false;
        const Image& image = made_.front().image;
        arriving_ = {atlas_.AddBlank(made_.front().outline, image.Width(), image.Height())};
        return true;
    }
    const OffFrameRasteriser::Done& made = made_.front();
    const int rows =
        std::min(made.image.Height() - arriving_->rows, std::max(1, kUploadedPerFrame / made.image.Width()));
    Atlas::Upload(arriving_->region, made.image, arriving_->rows, rows);
    arriving_->rows += rows;
    if (arriving_->rows < made.image.Height()) return true;

    if (IsWanted(made)) {
        Rasters& rasters = pictures_[made.picture];
        rasters.laterScale = 0;
        rasters.isLaterStarted = false;
        Insert(rasters, {made.scale, arriving_->region});
    }
    arriving_.reset();
    made_.pop_front();
    return true;
}

// Unless the scene has gone or the picture has changed since it was started.
bool Textures::IsWanted(const OffFrameRasteriser::Done& made) {
    const auto found = pictures_.find(made.picture);
    if (found == pictures_.end()) return false;
    const Rasters& rasters = found->second;
    return rasters.isLaterStarted && rasters.laterScale == made.scale && rasters.revision == made.revision;
}

// The largest start first, so that the last to finish is a small one, and the largest are cut into bands
// that several threads rasterise at once. Each picture is uploaded as soon as it and those before it are
// done, while the others are still being rasterised.
void Textures::RasteriseGathered(const std::function<void()>& meanwhile) {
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

    struct Job {
        std::size_t place = 0;  // In the order of uploading.
        std::size_t band = 0;
        int top = 0;
        int rows = 0;  // None for a picture rasterised whole.
    };
    struct Ready {
        std::vector<std::optional<Image>> bands;
        std::size_t bandsDone = 0;
        std::optional<Image> image;
    };
    std::vector<std::array<int, 2>> sharedSizes;
    for (const Wish& wish : wishes) {
        if (wish.picture->image.IsEmpty()) {
            sharedSizes.push_back(PixelSize(*wish.picture, wish.scale * pixelsPerUnit_));
        }
    }
    atlas_.Expect(sharedSizes);

    std::vector<Job> jobs;
    std::vector<Ready> ready(order.size());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const Wish& wish = wishes[order[place]];
        const int bands = wish.picture->image.IsEmpty()
                              ? std::clamp(static_cast<int>(pixelsOf(wish) / kBandPixels), 1,
                                           static_cast<int>(kMostRasterisingThreads))
                              : 1;
        ready[place].bands.resize(bands);
        if (bands == 1) {
            jobs.push_back({.place = place});
            continue;
        }
        const auto [width, height] = PixelSize(*wish.picture, wish.scale * pixelsPerUnit_);
        const int rasterHeight = Image::SvgRasterSize(wish.picture->svg, width, height)[1];
        for (int band = 0; band < bands; ++band) {
            const int top = rasterHeight * band / bands;
            jobs.push_back(
                {place, static_cast<std::size_t>(band), top, rasterHeight * (band + 1) / bands - top});
        }
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::size_t started = 0;
    std::size_t uploaded = 0;
    float waitingPixels = 0;
    // Under the lock: the next job, if it may start now.
    const auto claim = [&]() -> std::optional<std::size_t> {
        if (started == jobs.size()) return std::nullopt;
        const Job& job = jobs[started];
        const bool isFirstOfPicture = started == 0 || jobs[started - 1].place != job.place;
        const float pixels = isFirstOfPicture ? pixelsOf(wishes[order[job.place]]) : 0;
        if (job.place > uploaded && waitingPixels + pixels > kMostPixelsWaiting) return std::nullopt;
        waitingPixels += pixels;
        return started++;
    };
    const auto run = [&](std::unique_lock<std::mutex>& lock, std::size_t index) {
        const Job job = jobs[index];
        const Wish& wish = wishes[order[job.place]];
        const float pixelsPerPictureUnit = wish.scale * pixelsPerUnit_;
        Ready& picture = ready[job.place];
        lock.unlock();
        std::optional<Image> image;
        if (job.rows == 0) {
            image = Rasterised(*wish.picture, pixelsPerPictureUnit);
        } else {
            const auto [width, height] = PixelSize(*wish.picture, pixelsPerPictureUnit);
            image = Image::FromSvgRows(wish.picture->svg, width, height, job.top, job.rows);
        }
        lock.lock();
        if (job.rows == 0) {
            picture.image = std::move(image);
        } else {
            picture.bands[job.band] = std::move(image);
            // The last band done puts them all together.
            if (++picture.bandsDone == picture.bands.size()) {
                lock.unlock();
                Image whole = Joined(*wish.picture, pixelsPerPictureUnit, picture.bands);
                lock.lock();
                picture.image = std::move(whole);
            }
        }
        changed.notify_all();
    };
    const auto runOrWait = [&](std::unique_lock<std::mutex>& lock) {
        if (const auto index = claim()) {
            run(lock, *index);
        } else {
            changed.wait(lock);
        }
    };
    const auto help = [&] {
        std::unique_lock lock(mutex);
        while (started < jobs.size()) runOrWait(lock);
    };

    const std::size_t cores = std::max(1U, std::thread::hardware_concurrency());
    std::vector<std::jthread> helpers;
    for (std::size_t i = 1; i < std::min<std::size_t>({kMostRasterisingThreads, cores, jobs.size()}); ++i) {
        helpers.emplace_back(help);
    }
    if (meanwhile) meanwhile();
    // Only this thread may upload. It rasterises too while the next to upload is not ready.
    std::unique_lock lock(mutex);
    for (; uploaded < order.size(); ++uploaded) {
        while (!ready[uploaded].image) runOrWait(lock);
        const Image image = *std::exchange(ready[uploaded].image, std::nullopt);
        lock.unlock();
        Fill(wishes[order[uploaded]], image);
        lock.lock();
        waitingPixels -= pixelsOf(wishes[order[uploaded]]);
        changed.notify_all();
    }
    atlas_.Expect({});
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
    offFrame_.DropAll();
    made_.clear();
    arriving_.reset();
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
    Rasters& rasters = pictures_[&picture];
    const float largestRatio = rasters.isPreloaded ? std::numeric_limits<float>::max() : kLargestRatioMoving;
    if (const Region* region = Reusable(picture, scale, largestRatio)) return *region;
    if (rasters.laterScale > 0 && !rasters.isLaterStarted) StartLater(picture, rasters);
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
    // A wish stands in the list at once, so that what would reuse the raster reuses it.
    if (isGathering_) {
        wishes_.push_back({&picture, scale});
        return Insert(rasters, {scale, {}});
    }
    const Image image = Rasterised(picture, scale * pixelsPerUnit_);
    return Insert(rasters, {scale, Place(picture, image)});
}

Region& Textures::Insert(Rasters& rasters, Raster raster) {
    const auto larger = std::find_if(rasters.bySize.begin(), rasters.bySize.end(),
                                     [&raster](const Raster& other) { return other.scale > raster.scale; });
    return rasters.bySize.insert(larger, std::move(raster))->region;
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

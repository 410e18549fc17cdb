/*
 * Turns pictures into pixels, either at once or on a background thread. Start queues a copy of the
 * picture; the worker takes one job at a time, splits an SVG into bands for several threads and
 * joins them, and TakeDone hands over the results. The mutex guards the queue, the results and the
 * busy flag. The generation is atomic because the band threads read it without the lock to see
 * whether DropAll has made their job stale.
 */
#include "engine/draw/Rasterise.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/draw/Pictures.h"

namespace hangars {
namespace {

// At least 1, so that a tiny scale never asks for an image without pixels.
int Pixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

// A band takes some tens of milliseconds, so that a dropped picture never keeps the threads for longer.
constexpr int kOffFrameBandPixels = 512 * 1024;

struct Job {
    // A copy, because the original may be changed while a thread works. The key is only passed
    // back with the result.
    Picture picture;
    const Picture* key = nullptr;
    float scale = 0;
    float pixelsPerPictureUnit = 0;
    int generation = 0;
};

}  // namespace

std::array<int, 2> PixelSize(const Picture& picture, float pixelsPerPictureUnit) {
    return {Pixels(picture.size.x * pixelsPerPictureUnit), Pixels(picture.size.y * pixelsPerPictureUnit)};
}

Image Rasterised(const Picture& picture, float pixelsPerPictureUnit) {
    const auto [width, height] = PixelSize(picture, pixelsPerPictureUnit);
    // An SVG that cannot be rasterised becomes a single transparent pixel.
    Image image = picture.image.IsEmpty() ? Image::FromSvg(picture.svg, width, height).value_or(Image(1, 1))
                                          : picture.image.Resized(width, height);
    image.BleedEdges();
    return image;
}

// Expects the bands from top to bottom, each as wide as the raster and together as high. They are
// used up: each is freed as soon as it is copied, which limits how much memory is held twice.
Image Joined(const Picture& picture, float pixelsPerPictureUnit, std::vector<std::optional<Image>>& bands) {
    const auto [width, height] = PixelSize(picture, pixelsPerPictureUnit);
    const auto [rasterWidth, rasterHeight] = Image::SvgRasterSize(picture.svg, width, height);
    if (!std::all_of(bands.begin(), bands.end(), [](const auto& band) { return band.has_value(); })) {
        return Rasterised(picture, pixelsPerPictureUnit);
    }
    Image image(rasterWidth, rasterHeight);
    int top = 0;
    for (auto& band : bands) {
        std::copy_n(band->Data(), static_cast<std::size_t>(band->Width()) * band->Height(),
                    &image.At(0, top));
        top += band->Height();
        band.reset();
    }
    if (rasterWidth != width || rasterHeight != height) image = image.Resized(width, height);
    image.BleedEdges();
    return image;
}

struct OffFrameRasteriser::Worker {
    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Job> waiting;
    std::vector<Done> done;
    bool isBusy = false;
    // Counts DropAll calls; a job of an earlier one is given up.
    std::atomic<int> generation = 0;
    // Last, so that it stops before the rest goes.
    std::jthread thread;

    void Run(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // The wait lets go of the lock while it sleeps. After a stop request it ends the loop only
        // when the queue is empty; an SVG still waiting is taken but given up before its first
        // band.
        while (changed.wait(lock, stop, [this] { return !waiting.empty(); })) {
            Job job = std::move(waiting.front());
            waiting.pop_front();
            // Set under the same lock as the pop, so that WaitForAll cannot find the queue empty
            // and the worker idle while a job is in hand.
            isBusy = true;
            lock.unlock();
            std::optional<Image> image = Make(job, stop);
            const Region outline = image ? Atlas::Outline(*image) : Region{};
            lock.lock();
            isBusy = false;
            // Compared under the lock that DropAll holds, so a stale result cannot slip in after
            // the list was cleared.
            if (image && job.generation == generation) {
                done.push_back({job.key, job.picture.revision, job.scale, std::move(*image), outline});
            }
            changed.notify_all();
        }
    }

    // In bands, on several threads, so that it is soon done and can be given up between two bands.
    std::optional<Image> Make(const Job& job, const std::stop_token& stop) const {
        const Picture& picture = job.picture;
        const float pixelsPerPictureUnit = job.pixelsPerPictureUnit;
        if (!picture.image.IsEmpty()) return Rasterised(picture, pixelsPerPictureUnit);
        const auto [width, height] = PixelSize(picture, pixelsPerPictureUnit);
        const auto [rasterWidth, rasterHeight] = Image::SvgRasterSize(picture.svg, width, height);
        // hardware_concurrency may return 0 when it does not know, hence the lower bound.
        const int threads =
            static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMostRasterisingThreads));
        // With 4 threads, a 2048 by 2048 raster gives 4194304 / 2097152 = 2 rounds, so 8 bands of
        // 256 rows. There are never more bands than rows.
        const int rounds = std::max(1, rasterWidth * rasterHeight / (kOffFrameBandPixels * threads));
        const int bandCount = std::min(rounds * threads, rasterHeight);

        const auto isDropped = [&] { return stop.stop_requested() || job.generation != generation; };
        std::vector<std::optional<Image>> bands(bandCount);
        std::atomic<int> next = 0;
        const auto rasterise = [&] {
            // The atomic counter hands each band to one thread, which writes only its own slot, so
            // the bands need no lock.
            for (int band = next++; band < bandCount && !isDropped(); band = next++) {
                // Working out both edges by the same formula leaves no gap: 10 rows in 3 bands
                // start at 0, 3 and 6 and hold 3, 3 and 4.
                const int top = rasterHeight * band / bandCount;
                const int rows = rasterHeight * (band + 1) / bandCount - top;
                // Joined rasterises the picture whole if any is missing.
                bands[band] = Image::FromSvgRows(picture.svg, width, height, top, rows);
            }
        };
        {
            std::vector<std::jthread> helpers;
            // Counts from 1 because this thread rasterises too. The helpers are joined at the end
            // of the block, before the bands are read.
            for (int i = 1; i < std::min(threads, bandCount); ++i) helpers.emplace_back(rasterise);
            rasterise();
        }
        if (isDropped()) return std::nullopt;
        return Joined(picture, pixelsPerPictureUnit, bands);
    }
};

OffFrameRasteriser::OffFrameRasteriser() : worker_(std::make_unique<Worker>()) {}

OffFrameRasteriser::~OffFrameRasteriser() = default;

void OffFrameRasteriser::Start(const Picture& picture, float scale, float pixelsPerPictureUnit) {
    const std::lock_guard lock(worker_->mutex);
    worker_->waiting.push_back({picture, &picture, scale, pixelsPerPictureUnit, worker_->generation});
    // The thread starts with the first job. It may hold a bare pointer to the worker, which owns
    // the thread and joins it on destruction.
    if (!worker_->thread.joinable()) {
        worker_->thread =
            std::jthread([worker = worker_.get()](const std::stop_token& stop) { worker->Run(stop); });
    }
    worker_->changed.notify_all();
}

std::vector<OffFrameRasteriser::Done> OffFrameRasteriser::TakeDone() {
    const std::lock_guard lock(worker_->mutex);
    return std::exchange(worker_->done, {});
}

void OffFrameRasteriser::DropAll() {
    const std::lock_guard lock(worker_->mutex);
    // The job under way sees the new number between two bands and gives up.
    ++worker_->generation;
    worker_->waiting.clear();
    worker_->done.clear();
}

void OffFrameRasteriser::WaitForAll() {
    std::unique_lock lock(worker_->mutex);
    // Finished images stay in the list until TakeDone fetches them.
    worker_->changed.wait(lock, [this] { return worker_->waiting.empty() && !worker_->isBusy; });
}

}  // namespace hangars

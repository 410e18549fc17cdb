#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/draw/Atlas.h"
#include "engine/draw/Image.h"

namespace hangars {

struct Picture;

// SVG is rasterised on the processor. A few threads take most of the wait out of it.
inline constexpr unsigned kMostRasterisingThreads = 4;

// A picture's size in pixels at so many pixels per picture unit.
std::array<int, 2> PixelSize(const Picture& picture, float pixelsPerPictureUnit);
// The picture at that size, with its see-through pixels given their neighbours' colours for filtering.
Image Rasterised(const Picture& picture, float pixelsPerPictureUnit);
// Puts the bands of a large SVG together, as Rasterised would have made it whole. Each band is taken; with
// one missing, the picture is rasterised whole.
Image Joined(const Picture& picture, float pixelsPerPictureUnit, std::vector<std::optional<Image>>& bands);

// Rasterises pictures one after the other on a thread of its own while frames go on: for art at a size that a
// scene may never show, such as a board zoomed in, which would cost memory to hold all along and a frame to
// make at once. Owned by the canvas's Textures; the thread starts with the first picture.
class OffFrameRasteriser {
public:
    struct Done {
        // Only a key: the picture may have gone since it was started.
        const Picture* picture = nullptr;
        int revision = 0;
        float scale = 0;
        Image image;
        Region outline;  // Atlas::Outline's, which takes some time on a large image.
    };

    OffFrameRasteriser();
    // Gives up the picture in hand once its current band is done.
    ~OffFrameRasteriser();
    OffFrameRasteriser(const OffFrameRasteriser&) = delete;
    OffFrameRasteriser& operator=(const OffFrameRasteriser&) = delete;

    // Copies what it needs of the picture. The scale is only passed back with it.
    void Start(const Picture& picture, float scale, float pixelsPerPictureUnit);
    // What has been finished since the last call.
    std::vector<Done> TakeDone();
    // Forgets every picture started so far, without waiting for the one in hand.
    void DropAll();
    // Returns once every picture started so far is done.
    void WaitForAll();

private:
    struct Worker;
    std::unique_ptr<Worker> worker_;
};

}  // namespace hangars

/*
 * Copies SDL surfaces into images, lends images to SDL as surfaces, and snaps rectangles to whole
 * pixels.
 */
#include "engine/draw/Surface.h"

#include <cstring>

namespace hangars {

Image ToImage(const Surface& surface) {
    if (!surface) return {};
    // Declared out here because source may point into it until the copy is done.
    Surface converted;
    const SDL_Surface* source = surface.get();
    if (source->format->format != SDL_PIXELFORMAT_RGBA32) {
        converted.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        source = converted.get();
    }
    // Also catches a failed conversion, which leaves source null.
    if (!source || source->w == 0) return {};

    Image image(source->w, source->h);
    const auto* row = static_cast<const char*>(source->pixels);
    // Rows are copied singly, since pitch may include padding after the pixels.
    for (int y = 0; y < source->h; ++y, row += source->pitch) {
        std::memcpy(static_cast<void*>(&image.At(0, y)), row, source->w * sizeof(Image::Pixel));
    }
    return image;
}

// SDL does not free pixels passed in this way, so the image must outlive the surface.
Surface AsSurface(const Image& image) {
    constexpr int kBytes = sizeof(Image::Pixel);
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Image::Pixel*>(image.Data()), image.Width(),
                                                      image.Height(), kBytes * 8, image.Width() * kBytes,
                                                      SDL_PIXELFORMAT_RGBA32));
}

// Edges are rounded, not sizes, so that neighbours still meet: x 0.4 and width 1.2 give 0 to 2,
// and a rectangle starting at 1.6 begins at 2.
SDL_Rect WholePixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    const int left = round(rect.x);
    const int top = round(rect.y);
    return {left, top, round(rect.x + rect.width) - left, round(rect.y + rect.height) - top};
}

}  // namespace hangars

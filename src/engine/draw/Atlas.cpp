#include "engine/draw/Atlas.h"

#include <algorithm>
#include <array>

namespace hangars {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 300;

// Repeats the outermost pixels once, so that filtering never reaches the neighbour on the page.
Image Framed(const Image& image) {
    Image framed = image.Cropped(-1, -1, image.Width() + 2, image.Height() + 2);
    for (int y = 1; y <= image.Height(); ++y) {
        framed.At(0, y) = framed.At(1, y);
        framed.At(image.Width() + 1, y) = framed.At(image.Width(), y);
    }
    std::copy_n(&framed.At(0, 1), framed.Width(), &framed.At(0, 0));
    std::copy_n(&framed.At(0, image.Height()), framed.Width(), &framed.At(0, image.Height() + 1));
    return framed;
}

void Upload(SDL_Texture* texture, const SDL_Rect* place, const Image& image) {
    SDL_UpdateTexture(texture, place, image.Data(), image.Width() * static_cast<int>(sizeof(Image::Pixel)));
}

Vec2 PageUv(int x, int y) { return {static_cast<float>(x) / kPageSide, static_cast<float>(y) / kPageSide}; }

}  // namespace

Region Atlas::Add(const Image& image) {
    if (std::max(image.Width(), image.Height()) > kLargestShared) return AddAlone(image);
    const Image framed = Framed(image);
    const auto [rect, page] = Allocate(framed.Width(), framed.Height());
    Upload(page.get(), &rect, framed);
    return {page, PageUv(rect.x + 1, rect.y + 1), PageUv(rect.x + rect.w - 1, rect.y + rect.h - 1)};
}

Region Atlas::AddAlone(const Image& image) {
    Region region{.texture = NewTexture(image.Width(), image.Height()), .isOpaque = image.IsOpaque()};
    if (!region.isOpaque) {
        // The filter reads a pixel beyond the place that it samples.
        const auto [left, top, right, bottom] = image.OpaqueInterior();
        if (right - left > 2 && bottom - top > 2) {
            const Vec2 size(static_cast<float>(image.Width()), static_cast<float>(image.Height()));
            region.opaqueMin = Vec2(left + 1, top + 1) / size;
            region.opaqueMax = Vec2(right - 1, bottom - 1) / size;
        }
    }
    Upload(region.texture.get(), nullptr, image);
    return region;
}

void Atlas::Clear() {
    pages_.clear();
    pageCount_ = 0;
    // OpenGL lets go of the textures that it drew from last only at its next draw. Drawing nothing at once
    // frees them before the next scene's art is uploaded, rather than after: a full scene's worth of memory.
    std::array<SDL_Vertex, 3> nothing{};
    SDL_RenderGeometry(&renderer_, nullptr, nothing.data(), static_cast<int>(nothing.size()), nullptr, 0);
    SDL_RenderFlush(&renderer_);
}

std::shared_ptr<SDL_Texture> Atlas::NewTexture(int width, int height) {
    SDL_Texture* texture =
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return {texture, SDL_DestroyTexture};
}

// Each image goes where its bottom stays highest, on the first page with room: the skyline's bottom-left
// rule.
Atlas::Place Atlas::Allocate(int width, int height) {
    std::erase_if(pages_, [](const Page& page) { return page.texture.expired(); });
    for (Page& page : pages_) {
        std::vector<Step>& skyline = page.skyline;
        std::size_t best = skyline.size();
        int bestBottom = kPageSide + 1;
        int bestTop = 0;
        for (std::size_t first = 0; first < skyline.size() && skyline[first].left + width <= kPageSide;
             ++first) {
            int top = 0;
            for (std::size_t step = first;
                 step < skyline.size() && skyline[step].left < skyline[first].left + width; ++step) {
                top = std::max(top, skyline[step].bottom);
            }
            if (top + height < bestBottom) {
                best = first;
                bestBottom = top + height;
                bestTop = top;
            }
        }
        if (bestBottom > kPageSide) continue;

        // The steps under the image give way to one, and the one that it covers in part starts after it.
        const int left = skyline[best].left;
        const int right = left + width;
        auto covered = std::find_if(skyline.begin() + static_cast<std::ptrdiff_t>(best), skyline.end(),
                                    [right](const Step& step) { return step.left >= right; });
        const int resumed = std::prev(covered)->bottom;
        covered = skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(best), covered);
        if (right < kPageSide && (covered == skyline.end() || covered->left > right)) {
            covered = skyline.insert(covered, {right, resumed});
        }
        skyline.insert(covered, {left, bestBottom});
        return {{left, bestTop, width, height}, page.texture.lock()};
    }
    std::shared_ptr<SDL_Texture> texture = NewTexture(kPageSide, kPageSide);
    pages_.push_back({texture, {{0, 0}}});
    ++pageCount_;
    return Allocate(width, height);
}

}  // namespace hangars

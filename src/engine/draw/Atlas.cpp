#include "engine/draw/Atlas.h"

#include <algorithm>
#include <array>

namespace hangars {
namespace {

constexpr int kPageSide = 1024;
constexpr int kLargestShared = 300;
constexpr int kShelfStep = 8;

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
    const SDL_Rect place = Allocate(framed.Width(), framed.Height());
    Upload(page_.get(), &place, framed);
    return {page_, PageUv(place.x + 1, place.y + 1), PageUv(place.x + place.w - 1, place.y + place.h - 1)};
}

Region Atlas::AddAlone(const Image& image) {
    Region region{.texture = NewTexture(image.Width(), image.Height()), .isOpaque = image.IsOpaque()};
    Upload(region.texture.get(), nullptr, image);
    return region;
}

void Atlas::Clear() {
    page_.reset();
    shelves_.clear();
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

SDL_Rect Atlas::Allocate(int width, int height) {
    const int shelfHeight = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::find_if(shelves_.begin(), shelves_.end(), [&](const Shelf& candidate) {
        const bool isSnug = candidate.height >= height && candidate.height <= shelfHeight * 3 / 2;
        return isSnug && candidate.used + width <= kPageSide;
    });
    if (shelf == shelves_.end()) {
        int top = shelves_.empty() ? 0 : shelves_.back().top + shelves_.back().height;
        if (!page_ || top + shelfHeight > kPageSide) {
            page_ = NewTexture(kPageSide, kPageSide);
            shelves_.clear();
            ++pageCount_;
            top = 0;
        }
        shelf = shelves_.insert(shelves_.end(), {top, shelfHeight});
    }
    const SDL_Rect place{shelf->used, shelf->top, width, height};
    shelf->used += width;
    return place;
}

}  // namespace hangars

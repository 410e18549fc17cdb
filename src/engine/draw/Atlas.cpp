#include "engine/draw/Atlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace hangars {
namespace {

// Pages are this wide, and as tall as a page needs to be for the images it is made for.
constexpr int kPageWidth = 1024;
constexpr int kLargestShared = 300;
// A page made for images still to come is this much larger than they are, for the skyline's gaps and the
// characters that follow, and a whole number of these rows tall.
constexpr float kPackingSlack = 1.15F;
constexpr int kRoomForCharacters = 128;
constexpr int kPageRows = 64;
constexpr int kTallestPage = 4096;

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

void UploadInto(SDL_Texture* texture, const SDL_Rect* place, const Image& image) {
    SDL_UpdateTexture(texture, place, image.Data(), image.Width() * static_cast<int>(sizeof(Image::Pixel)));
}

bool IsShared(int width, int height) { return std::max(width, height) <= kLargestShared; }

// With the frame that Framed adds.
int FramedArea(int width, int height) { return (width + 2) * (height + 2); }

}  // namespace

void Atlas::Expect(std::span<const std::array<int, 2>> sizes) {
    expectedArea_ = 0;
    for (const auto [width, height] : sizes) {
        if (IsShared(width, height)) expectedArea_ += FramedArea(width, height);
    }
}

Region Atlas::Add(const Image& image) {
    if (!IsShared(image.Width(), image.Height())) return AddAlone(image);
    expectedArea_ = std::max(0, expectedArea_ - FramedArea(image.Width(), image.Height()));
    const Image framed = Framed(image);
    const auto [rect, page, pageHeight] = Allocate(framed.Width(), framed.Height());
    UploadInto(page.get(), &rect, framed);
    const auto uv = [pageHeight](int x, int y) {
        return Vec2(static_cast<float>(x) / kPageWidth,
                    static_cast<float>(y) / static_cast<float>(pageHeight));
    };
    return {page, uv(rect.x + 1, rect.y + 1), uv(rect.x + rect.w - 1, rect.y + rect.h - 1)};
}

Region Atlas::AddAlone(const Image& image) {
    Region region = AddBlank(Outline(image), image.Width(), image.Height());
    Upload(region, image, 0, image.Height());
    return region;
}

Region Atlas::Outline(const Image& image) {
    Region region{.isOpaque = image.IsOpaque()};
    if (region.isOpaque) return region;
    // The filter reads a pixel beyond the place that it samples.
    const auto [left, top, right, bottom] = image.OpaqueInterior();
    if (right - left > 2 && bottom - top > 2) {
        const Vec2 size(static_cast<float>(image.Width()), static_cast<float>(image.Height()));
        region.opaqueMin = Vec2(left + 1, top + 1) / size;
        region.opaqueMax = Vec2(right - 1, bottom - 1) / size;
    }
    return region;
}

Region Atlas::AddBlank(Region outline, int width, int height) {
    outline.texture = NewTexture(width, height);
    return outline;
}

void Atlas::Upload(const Region& region, const Image& image, int top, int rows) {
    const SDL_Rect place{0, top, image.Width(), rows};
    SDL_UpdateTexture(region.texture.get(), &place, &image.At(0, top),
                      image.Width() * static_cast<int>(sizeof(Image::Pixel)));
}

void Atlas::Clear() {
    pages_.clear();
    expectedArea_ = 0;
    pageCount_ = 0;
    if (!std::exchange(hasMadeTextures_, false)) return;
    // OpenGL lets go of the textures that it drew from last only at its next draw. Drawing nothing at once
    // frees them before the next scene's art is uploaded, rather than after: a full scene's worth of memory.
    std::array<SDL_Vertex, 3> nothing{};
    SDL_RenderGeometry(&renderer_, nullptr, nothing.data(), static_cast<int>(nothing.size()), nullptr, 0);
    SDL_RenderFlush(&renderer_);
}

std::shared_ptr<SDL_Texture> Atlas::NewTexture(int width, int height) {
    hasMadeTextures_ = true;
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
        int bestBottom = page.height + 1;
        int bestTop = 0;
        for (std::size_t first = 0; first < skyline.size() && skyline[first].left + width <= kPageWidth;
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
        if (bestBottom > page.height) continue;

        // The steps under the image give way to one, and the one that it covers in part starts after it.
        const int left = skyline[best].left;
        const int right = left + width;
        auto covered = std::find_if(skyline.begin() + static_cast<std::ptrdiff_t>(best), skyline.end(),
                                    [right](const Step& step) { return step.left >= right; });
        const int resumed = std::prev(covered)->bottom;
        covered = skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(best), covered);
        if (right < kPageWidth && (covered == skyline.end() || covered->left > right)) {
            covered = skyline.insert(covered, {right, resumed});
        }
        skyline.insert(covered, {left, bestBottom});
        return {{left, bestTop, width, height}, page.texture.lock(), page.height};
    }
    const int pageHeight = std::max(height, NewPageHeight());
    const std::shared_ptr<SDL_Texture> texture = NewTexture(kPageWidth, pageHeight);
    pages_.push_back({texture, {{0, 0}}, pageHeight});
    ++pageCount_;
    return Allocate(width, height);
}

// Tall enough for what is expected, so that a scene's art is drawn from one page, and at least square.
int Atlas::NewPageHeight() const {
    if (expectedArea_ == 0) return kPageWidth;
    // A renderer that gives no largest texture size has none.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(&renderer_, &info) != 0) return kPageWidth;
    const int tallest =
        info.max_texture_height > 0 ? std::min(kTallestPage, info.max_texture_height) : kTallestPage;
    const auto rows =
        static_cast<int>(std::ceil(kPackingSlack * static_cast<float>(expectedArea_) / kPageWidth));
    return std::clamp((rows + kRoomForCharacters + kPageRows - 1) / kPageRows * kPageRows, kPageWidth,
                      tallest);
}

}  // namespace hangars

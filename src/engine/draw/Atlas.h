#pragma once

#include <array>
#include <memory>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Surface.h"

namespace hangars {

// Where an image ended up on the graphics card.
struct Region {
    std::shared_ptr<SDL_Texture> texture;
    Vec2 uvMin{0, 0};
    Vec2 uvMax{1, 1};
    bool isOpaque = false;
    // Where a large picture is opaque, from (0, 0) at its top left to (1, 1) at its bottom right, so far
    // inside that filtering reaches no other pixel. Empty where it is not.
    Vec2 opaqueMin{0, 0};
    Vec2 opaqueMax{0, 0};
};

// Uploads images. Small ones share pages, so that icons, sprites and text go out in one draw call. Owned by
// the canvas's Textures; a page lives for as long as a region on it does, and every page that lives takes
// what fits into it, so that few pixels of a page go unused.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    // The sizes of the images that are about to be added, so that a page made for them holds them all.
    void Expect(std::span<const std::array<int, 2>> sizes);
    Region Add(const Image& image);
    // For an image that will be replaced: its memory goes with its region.
    Region AddAlone(const Image& image);
    // AddAlone in steps, for a large image that no one frame should wait for. Outline only reads the image,
    // on any thread, and gives a region without its texture; AddBlank gives it a blank one, which Upload
    // fills a band of rows at a time.
    static Region Outline(const Image& image);
    Region AddBlank(Region outline, int width, int height);
    static void Upload(const Region& region, const Image& image, int top, int rows);

    int PageCount() const { return pageCount_; }
    void Clear();

private:
    // How far down a page is taken, from `left` up to the next step's left: its skyline seen from below.
    struct Step {
        int left = 0;
        int bottom = 0;
    };
    struct Page {
        std::weak_ptr<SDL_Texture> texture;
        std::vector<Step> skyline;
        int height = 0;
    };
    struct Place {
        SDL_Rect rect{};
        std::shared_ptr<SDL_Texture> texture;
        int pageHeight = 0;
    };

    std::shared_ptr<SDL_Texture> NewTexture(int width, int height);
    Place Allocate(int width, int height);
    int NewPageHeight() const;

    SDL_Renderer& renderer_;
    std::vector<Page> pages_;
    int pageCount_ = 0;
    // Pixels of shared images expected but not yet added.
    int expectedArea_ = 0;
    // Since the last Clear.
    bool hasMadeTextures_ = false;
};

}  // namespace hangars

#pragma once

#include <memory>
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
};

// Uploads images. Small ones share pages, so that icons, sprites and text go out in one draw call. Owned by
// the canvas's Textures; a page lives for as long as a region on it does.
class Atlas {
public:
    explicit Atlas(SDL_Renderer& renderer) : renderer_(renderer) {}

    Region Add(const Image& image);
    // For an image that will be replaced: its memory goes with its region.
    Region AddAlone(const Image& image);

    int PageCount() const { return pageCount_; }
    void Clear();

private:
    // A row of images of about one height, filled from the left.
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    std::shared_ptr<SDL_Texture> NewTexture(int width, int height);
    SDL_Rect Allocate(int width, int height);

    SDL_Renderer& renderer_;
    std::shared_ptr<SDL_Texture> page_;
    std::vector<Shelf> shelves_;
    int pageCount_ = 0;
};

}  // namespace hangars

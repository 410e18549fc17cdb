#pragma once

#include <memory>

#include <SDL.h>

#include "engine/Math.h"
#include "engine/draw/Image.h"

namespace hangars {

// The bridge between our types and SDL's, for the sources of this folder only.

template <auto Destroy>
struct Destroyer {
    template <typename T>
    void operator()(T* object) const {
        Destroy(object);
    }
};

using Surface = std::unique_ptr<SDL_Surface, Destroyer<SDL_FreeSurface>>;

// Empty for no surface.
Image ToImage(const Surface& surface);
// Shares the image's pixels, and must only be read.
Surface AsSurface(const Image& image);

SDL_Rect WholePixels(const Rect& rect);

}  // namespace hangars

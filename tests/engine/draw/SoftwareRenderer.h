#pragma once

#include <memory>

#include <SDL.h>

namespace hangars {

// A renderer that draws into memory, which needs no window.
struct SoftwareRenderer {
    SoftwareRenderer()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32), SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), SDL_DestroyRenderer) {}

    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
};

}  // namespace hangars

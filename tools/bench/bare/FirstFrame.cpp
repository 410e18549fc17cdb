// Preloaded into a program, this prints a line when its first frame is up and holds it there. That way the
// game and the bare window are timed alike, and the game is timed as it ships.
#include <cstdio>

#include <dlfcn.h>
#include <unistd.h>

#include "FinishDrawing.h"

extern "C" void SDL_RenderPresent(SDL_Renderer* renderer) {
    reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"))(renderer);
    hangars::bench::FinishDrawing();
    std::puts("presented");
    std::fflush(stdout);
    while (true) pause();
}

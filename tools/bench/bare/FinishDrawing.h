#pragma once

#include <SDL.h>

namespace hangars::bench {

// Waits for the last pixel. OpenGL only queues its work, and offscreen even presenting does not wait for it.
inline void FinishDrawing() {
    if (void* finish = SDL_GL_GetProcAddress("glFinish")) reinterpret_cast<void (*)()>(finish)();
}

}  // namespace hangars::bench

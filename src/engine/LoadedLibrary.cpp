/*
 * Opens a library through SDL and closes it in the destructor, unless KeepIfComplete has let go of
 * the handle.
 */
#include "engine/LoadedLibrary.h"

#include <utility>

#include <SDL.h>

namespace hangars {

LoadedLibrary::LoadedLibrary(const char* file)
    : handle_(SDL_LoadObject(file)), isComplete_(handle_ != nullptr) {}

LoadedLibrary::~LoadedLibrary() {
    if (handle_) SDL_UnloadObject(handle_);
}

bool LoadedLibrary::KeepIfComplete() {
    // Without a handle the destructor unloads nothing, and later lookups give null.
    if (isComplete_) handle_ = nullptr;
    return isComplete_;
}

void* LoadedLibrary::Symbol(const char* name) const {
    return handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
}

}  // namespace hangars

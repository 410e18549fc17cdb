#include "engine/sound/MixerLibrary.h"

#include <optional>

#include <SDL.h>

namespace hangars {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <typename Function>
bool Find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<MixerLibrary> Load() {
    void* library = SDL_LoadObject(kLibrary);
    if (!library) return std::nullopt;
    MixerLibrary mix;
    const bool found =
        Find(library, "Mix_OpenAudio", mix.OpenAudio) && Find(library, "Mix_CloseAudio", mix.CloseAudio) &&
        Find(library, "Mix_Quit", mix.Quit) && Find(library, "Mix_AllocateChannels", mix.AllocateChannels) &&
        Find(library, "Mix_LoadWAV", mix.LoadWAV) && Find(library, "Mix_FreeChunk", mix.FreeChunk) &&
        Find(library, "Mix_LoadMUS", mix.LoadMUS) && Find(library, "Mix_FreeMusic", mix.FreeMusic) &&
        Find(library, "Mix_PlayChannel", mix.PlayChannel) && Find(library, "Mix_Playing", mix.Playing) &&
        Find(library, "Mix_Pause", mix.Pause) && Find(library, "Mix_Resume", mix.Resume) &&
        Find(library, "Mix_HaltChannel", mix.HaltChannel) && Find(library, "Mix_Volume", mix.Volume) &&
        Find(library, "Mix_PlayMusic", mix.PlayMusic) &&
        Find(library, "Mix_PlayingMusic", mix.PlayingMusic) &&
        Find(library, "Mix_PauseMusic", mix.PauseMusic) &&
        Find(library, "Mix_ResumeMusic", mix.ResumeMusic) && Find(library, "Mix_HaltMusic", mix.HaltMusic) &&
        Find(library, "Mix_VolumeMusic", mix.VolumeMusic);
    if (found) return mix;
    SDL_UnloadObject(library);
    return std::nullopt;
}

}  // namespace

// The library stays for as long as the process, as it would have had the game been linked with it.
const MixerLibrary* MixerLibrary::Get() {
    static const std::optional<MixerLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace hangars

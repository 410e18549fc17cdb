/*
 * Looks up SDL_mixer's functions by name at run time and keeps them in one table, which is handed
 * out whole or not at all.
 */
#include "engine/sound/MixerLibrary.h"

#include <optional>

#include "engine/LoadedLibrary.h"

namespace hangars {
namespace {

constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

std::optional<MixerLibrary> Load() {
    LoadedLibrary library(kLibrary);
    MixerLibrary mix;
    library.Find("Mix_OpenAudio", mix.OpenAudio);
    library.Find("Mix_CloseAudio", mix.CloseAudio);
    library.Find("Mix_Quit", mix.Quit);
    library.Find("Mix_AllocateChannels", mix.AllocateChannels);
    library.Find("Mix_LoadWAV", mix.LoadWAV);
    library.Find("Mix_FreeChunk", mix.FreeChunk);
    library.Find("Mix_LoadMUS", mix.LoadMUS);
    library.Find("Mix_FreeMusic", mix.FreeMusic);
    library.Find("Mix_PlayChannel", mix.PlayChannel);
    library.Find("Mix_Playing", mix.Playing);
    library.Find("Mix_Pause", mix.Pause);
    library.Find("Mix_Resume", mix.Resume);
    library.Find("Mix_HaltChannel", mix.HaltChannel);
    library.Find("Mix_Volume", mix.Volume);
    library.Find("Mix_PlayMusic", mix.PlayMusic);
    library.Find("Mix_PlayingMusic", mix.PlayingMusic);
    library.Find("Mix_PauseMusic", mix.PauseMusic);
    library.Find("Mix_ResumeMusic", mix.ResumeMusic);
    library.Find("Mix_HaltMusic", mix.HaltMusic);
    library.Find("Mix_VolumeMusic", mix.VolumeMusic);
    // The table is given out only after this succeeds, so callers test one pointer and not each
    // function. The local library object ends with this function, while the pointers are used for
    // the rest of the process.
    if (!library.KeepIfComplete()) return std::nullopt;
    return mix;
}

}  // namespace

const MixerLibrary* MixerLibrary::Get() {
    // The language runs this once even if threads race to it. A failed load is remembered too, and
    // not tried again.
    static const std::optional<MixerLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace hangars

/*
 * Indexes the .ogg files below a folder by name, then passes each request for a known clip to the
 * subclass's Start under a fresh voice number.
 */
#include "engine/sound/Sound.h"

#include <filesystem>

#include "engine/Log.h"

namespace hangars {

Sound::Sound(const std::string& folder) {
    std::error_code unreadable;  // Leaves no clips, each of which is then reported when it is played.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, unreadable)) {
        const std::filesystem::path& file = entry.path();
        if (file.extension() != ".ogg") continue;
        // With the folder "sounds", "sounds/Audio/ButtonClick.ogg" gets the key
        // "Audio/ButtonClick"; generic_string gives forward slashes on every platform.
        files_[file.lexically_relative(folder).replace_extension().generic_string()] = file.string();
    }
}

bool Sound::HasClip(const std::string& clip) const { return files_.contains(clip); }

Voice Sound::Play(const std::string& clip, PlayOptions options) {
    if (!HasClip(clip)) {
        LogMissing("sound", clip);
        return Voice::None;
    }
    // Incrementing first makes the first voice 1, since 0 is Voice::None.
    const Voice voice{++voicesStarted_};
    Start(voice, clip, options);
    return voice;
}

}  // namespace hangars

#pragma once

#include <map>
#include <string>

#include "engine/sound/Sound.h"

namespace hangars {

// The sound output of tests and tools: it makes no noise, and counts what would have been heard.
// A one-shot is over at once; a loop plays until it is paused or stopped.
class SilentSound final : public Sound {
public:
    using Sound::Sound;

    int TimesPlayed(const std::string& clip) const;
    bool IsLooping(const std::string& clip) const;

    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetMuted(bool muted) override { muted_ = muted; }

private:
    struct Loop {
        std::string clip;
        bool paused = false;
    };

    void Start(Voice voice, const std::string& clip, PlayOptions options) override;

    std::map<std::string, int> timesPlayed_;
    std::map<Voice, Loop> loops_;
    bool muted_ = false;
};

}  // namespace hangars

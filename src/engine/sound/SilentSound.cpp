/*
 * Play in the base class calls Start only for clips that exist, and Start records the request in
 * two tables: a play count per clip and an entry per looping voice. One-shots get no entry in
 * loops_, so IsPlaying is false for them from the start.
 */
#include "engine/sound/SilentSound.h"

#include <algorithm>

namespace hangars {

int SilentSound::TimesPlayed(const std::string& clip) const {
    const auto found = timesPlayed_.find(clip);
    return found == timesPlayed_.end() ? 0 : found->second;
}

bool SilentSound::IsLooping(const std::string& clip) const {
    return std::any_of(loops_.begin(), loops_.end(),
                       [&](const auto& entry) { return entry.second.clip == clip && !entry.second.paused; });
}

void SilentSound::SetPaused(Voice voice, bool paused) {
    if (const auto found = loops_.find(voice); found != loops_.end()) found->second.paused = paused;
}

void SilentSound::Stop(Voice voice) { loops_.erase(voice); }

bool SilentSound::IsPlaying(Voice voice) const {
    const auto found = loops_.find(voice);
    return found != loops_.end() && !found->second.paused;
}

void SilentSound::Start(Voice voice, const std::string& clip, PlayOptions options) {
    // Muting holds back the count alone; a loop started while muted is still entered and reports
    // as playing.
    if (!muted_) ++timesPlayed_[clip];
    if (options.loop) loops_[voice] = {.clip = clip};
}

}  // namespace hangars

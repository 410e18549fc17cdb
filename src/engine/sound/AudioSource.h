#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/sound/Sound.h"

namespace hangars {

// Plays one clip at a time on behalf of a scene object, and falls silent when that object is switched off
// or destroyed. The fields take effect when a clip starts.
class AudioSource : public Component {
public:
    std::string clip;
    float volume = 1;
    int priority = 128;  // Kept for callers: the mixer has channels to spare, and never has to choose.
    bool loop = false;
    bool playOnAwake = false;  // Starts whenever the source is switched on.

    // Goes on from where it was paused; otherwise starts the clip from its beginning.
    void Play();
    // The delay is in real seconds, and counts as playing.
    void PlayDelayed(float seconds);
    void Pause();
    void Stop();
    bool IsPlaying() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Routine PlayAfter(float seconds);

    Voice voice_ = Voice::None;
    std::string pausedClip_;  // Empty unless paused.
    bool isWaiting_ = false;
};

}  // namespace hangars

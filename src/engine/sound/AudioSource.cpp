/*
 * Turns play, pause and stop into calls on one voice of the engine's Sound, with a routine for
 * delayed starts.
 */
#include "engine/sound/AudioSource.h"

#include "engine/Engine.h"

namespace hangars {
namespace {

Sound& Output() { return Engine::Current().Audio(); }

}  // namespace

void AudioSource::Play() {
    if (clip.empty() || !IsActiveAndEnabled()) return;
    // A clip changed during the pause does not match, so the old voice is stopped and the new clip
    // starts afresh.
    if (pausedClip_ == clip) {
        pausedClip_.clear();
        Output().SetPaused(voice_, false);
        return;
    }
    Stop();
    voice_ = Output().Play(clip, {.volume = volume, .loop = loop});
}

void AudioSource::PlayDelayed(float seconds) {
    Stop();
    if (seconds <= 0) {
        Play();
    } else if (IsActiveAndEnabled()) {
        isWaiting_ = true;
        StartRoutine(PlayAfter(seconds));
    }
}

Routine AudioSource::PlayAfter(float seconds) {
    co_await RealSeconds(seconds);
    // Cleared before Play, whose call to Stop would otherwise stop the routine that is running
    // here.
    isWaiting_ = false;
    Play();
}

void AudioSource::Pause() {
    // Pausing during the delay cancels the start; a later Play begins at once.
    if (isWaiting_) Stop();
    if (!IsPlaying()) return;
    pausedClip_ = clip;
    Output().SetPaused(voice_, true);
}

void AudioSource::Stop() {
    if (isWaiting_) StopAllRoutines();
    if (voice_ != Voice::None) Output().Stop(voice_);
    voice_ = Voice::None;
    pausedClip_.clear();
    isWaiting_ = false;
}

bool AudioSource::IsPlaying() const { return isWaiting_ || Output().IsPlaying(voice_); }

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace hangars

/*
 * Plays a mini game's sounds on the sources its scene provides. Start gives the first track to
 * AudioUtil as background music, and PlaySound finds an effect by name and loads it into an idle
 * source.
 */
#include "game/wheel/AudioController.h"

#include "engine/sound/AudioSource.h"
#include "game/services/AudioUtil.h"

namespace hangars {
namespace {

void Load(AudioSource& source, const AudioData& sound) {
    source.clip = sound.audioClip;
    source.priority = sound.priority;
    source.volume = sound.volume;
}

}  // namespace

void AudioController::Start() {
    if (!bgmSource || bgms.empty()) return;
    Load(*bgmSource, bgms.front());
    AudioUtil::GetInstance().PlayBackgroundMusic(bgmSource);
}

void AudioController::PlaySound(std::string_view sfxName, float delay) {
    const auto sound = std::find_if(soundEffects.begin(), soundEffects.end(),
                                    [sfxName](const AudioData& data) { return data.name == sfxName; });
    // The name is looked up before the mute check, so a wrong name is logged even when the sound
    // is off.
    if (sound == soundEffects.end()) return LogWarning("Cannot find sound effect: {}", sfxName);
    if (sfxSources.empty() || AudioUtil::GetInstance().IsMute()) return;

    const auto idle = std::find_if(sfxSources.begin(), sfxSources.end(),
                                   [](const AudioSource* source) { return !source->IsPlaying(); });
    // When every source is busy, the first one is taken over for the new sound.
    AudioSource& source = idle == sfxSources.end() ? *sfxSources.front() : **idle;
    Load(source, *sound);
    source.PlayDelayed(delay);
}

}  // namespace hangars

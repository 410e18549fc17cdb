/*
 * Turns sound names into paths and plays them unless the game is muted, and starts or pauses music
 * sources that callers pass in. Effects all end in the SoundClip overload, where mute is checked.
 * The setting is read from the preferences on construction and written back at each change.
 */
#include "game/services/AudioUtil.h"

#include <fmt/core.h>

#include "engine/Engine.h"
#include "engine/Service.h"
#include "engine/sound/AudioSource.h"
#include "game/services/PrefsUtil.h"

namespace hangars {

AudioUtil& AudioUtil::GetInstance() { return Service<AudioUtil>(); }

AudioUtil::AudioUtil() : isMute(PrefsUtil::GetBool(PrefsUtil::IsMute, false)) {}

void AudioUtil::SetMute(bool mute) {
    isMute = mute;
    PrefsUtil::SaveValue(PrefsUtil::IsMute, mute);
}

void AudioUtil::PlayButtonClickedSound() const { PlaySoundEffect(sfButtonClick); }

void AudioUtil::PlaySoundEffect(const SoundClip& clip) const {
    if (!isMute && !clip.path.empty()) Engine::Current().Audio().Play(clip.path);
}

void AudioUtil::PlaySoundEffect(std::string_view fileName) const {
    // An empty name must be caught before the prefix goes on, as "Audio/" would no longer count as
    // empty.
    if (!fileName.empty()) PlaySoundEffect(SoundClip{fmt::format("Audio/{}", fileName)});
}

void AudioUtil::PlayAnimationSound(std::string_view name) const {
    // "EggCrack" becomes "Animation/EggCrack" here and "Audio/Animation/EggCrack" in the overload.
    PlaySoundEffect(fmt::format("Animation/{}", name));
}

void AudioUtil::PlayGetCoinsSound() const { PlaySoundEffect(GetCoins); }

void AudioUtil::PlayThrowItemSound() const { PlayAnimationSound(ThrowItem); }

void AudioUtil::PlayEggCrackSound() const { PlayAnimationSound(EggCrack); }

void AudioUtil::PlayBombExplosionSound() const { PlayAnimationSound(BombExplosion); }

void AudioUtil::PlayShitGetSound() const { PlayAnimationSound(ShitGet); }

void AudioUtil::PlayTomatoBreakSound() const { PlayAnimationSound(TomatoBreak); }

void AudioUtil::PlayBackgroundMusic(AudioSource* source) const {
    // Mute only keeps music from starting; StopBackgroundMusic works regardless.
    if (!isMute) ChangeBackgroundMusicStatus(source, true);
}

void AudioUtil::ContinueBackgroundMusic(AudioSource* source) const {
    // Music that is already playing is left alone, not started again.
    if (source && !source->IsPlaying()) PlayBackgroundMusic(source);
}

void AudioUtil::StopBackgroundMusic(AudioSource* source) const { ChangeBackgroundMusicStatus(source, false); }

void AudioUtil::ChangeBackgroundMusicStatus(AudioSource* source, bool shouldPlay) const {
    if (!source) return;
    if (shouldPlay) {
        source->Play();
    } else if (source->IsPlaying()) {
        source->Pause();
    }
}

}  // namespace hangars

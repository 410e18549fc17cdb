#pragma once

#include <string>
#include <string_view>

namespace hangars {

class AudioSource;

// A sound that a component holds ready, by its whole path: {"Audio/Board/Move"}. Empty for none.
struct SoundClip {
    std::string path;
};

// Plays every sound of the game and keeps the mute setting. The engine owns it; the music sources belong
// to their scenes.
class AudioUtil {
public:
    static constexpr const char* ThrowItem = "ThrowItem";
    static constexpr const char* EggCrack = "EggCrack";
    static constexpr const char* BombExplosion = "BombExplosion";
    static constexpr const char* ShitGet = "ShitGet";
    static constexpr const char* TomatoBreak = "TomatoBreak";
    static constexpr const char* GetCoins = "GetCoins";

    static AudioUtil& GetInstance();

    AudioUtil();

    bool IsMute() const { return isMute; }
    // Saves the setting. What is already playing is the caller's to start or stop.
    void SetMute(bool mute);

    // Effects, which are heard also while the game is paused.
    void PlayButtonClickedSound() const;
    void PlaySoundEffect(const SoundClip& clip) const;
    void PlaySoundEffect(std::string_view fileName) const;  // Below "Audio/": "Won", "Board/Move".
    void PlayGetCoinsSound() const;
    void PlayThrowItemSound() const;
    void PlayEggCrackSound() const;
    void PlayBombExplosionSound() const;
    void PlayShitGetSound() const;
    void PlayTomatoBreakSound() const;

    // Music. A null source is ignored.
    void PlayBackgroundMusic(AudioSource* source) const;
    void ContinueBackgroundMusic(AudioSource* source) const;
    void StopBackgroundMusic(AudioSource* source) const;
    // Plays or pauses, whatever the mute setting.
    void ChangeBackgroundMusicStatus(AudioSource* source, bool shouldPlay) const;

private:
    void PlayAnimationSound(std::string_view name) const;

    SoundClip sfButtonClick{"Audio/ButtonClick"};
    bool isMute;
};

}  // namespace hangars

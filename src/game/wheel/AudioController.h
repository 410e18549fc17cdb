#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/wheel/Singleton.h"

namespace hangars {

class AudioSource;

struct AudioData {
    std::string name;
    std::string audioClip;
    int priority = 128;
    float volume = 1;
};

// The music and the sounds of a mini game, whose scene owns it. It keeps to the game's mute setting.
class AudioController : public Singleton<AudioController> {
public:
    static constexpr const char* kTypeName = "AudioController";
    static constexpr const char* kTick = "Tick";
    static constexpr const char* kPrize = "Prize";

    void Start() override;

    void PlaySound(std::string_view sfxName, float delay = 0);

    AudioSource* bgmSource = nullptr;
    std::vector<AudioSource*> sfxSources;
    std::vector<AudioData> bgms;  // The first one plays.
    std::vector<AudioData> soundEffects;
};

}  // namespace hangars

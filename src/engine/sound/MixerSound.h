#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/sound/Sound.h"

struct Mix_Chunk;

namespace hangars {

// Sound through the machine's audio device; a process has at most one. The device is opened and the
// clips are decoded in the background. Until then one-shots are dropped and loops wait for their
// start; without a device it stays that way.
class MixerSound final : public Sound {
public:
    explicit MixerSound(const std::string& folder);
    ~MixerSound() override;

    // Blocks until the background work is over, and tells whether there is a device.
    bool WaitForDevice();

    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetMuted(bool muted) override;

private:
    static constexpr int kChannelCount = 24;

    struct Channel {
        Voice voice = Voice::None;
        std::string clip;
        PlayOptions options;
        bool paused = false;
    };
    using Chunks = std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>>;

    void Start(Voice voice, const std::string& clip, PlayOptions options) override;
    void OpenDevice();
    Chunks DecodeClips() const;

    // These expect the mutex to be held.
    int ChannelOf(Voice voice) const;
    bool IsBusy(int channel) const;
    void StartChannel(int channel);
    void ApplyVolume(int channel);

    bool hasDriver_ = false;
    std::atomic<bool> closing_ = false;
    std::thread opener_;

    mutable std::mutex mutex_;  // Guards all that follows.
    bool open_ = false;
    bool muted_ = false;
    Chunks chunks_;
    std::array<Channel, kChannelCount> channels_;
};

}  // namespace hangars

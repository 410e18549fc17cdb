#pragma once

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include "engine/sound/Sound.h"

struct Mix_Chunk;
struct _Mix_Music;
using Mix_Music = _Mix_Music;

namespace hangars {

struct MixerLibrary;

// Sound through the machine's audio device; a process has at most one. Once asked to open, it loads the
// mixer, opens the device and decodes the clips in the background. Until then one-shots are dropped and
// loops wait for their start; without a device it stays that way. A long clip, the music, is not decoded
// whole but streamed from its file as it plays, and one at a time: a long clip that starts ends the one that
// was playing.
class MixerSound final : public Sound {
public:
    explicit MixerSound(const std::string& folder);
    ~MixerSound() override;

    void Open() override;
    // Blocks until the background work is over, and tells whether there is a device.
    bool WaitForDevice();

    void SetPaused(Voice voice, bool paused) override;
    void Stop(Voice voice) override;
    bool IsPlaying(Voice voice) const override;
    void SetMuted(bool muted) override;

private:
    static constexpr int kChannelCount = 24;
    // The slot after the channels is the stream's.
    static constexpr int kStream = kChannelCount;

    struct Channel {
        Voice voice = Voice::None;
        std::string clip;
        PlayOptions options;
        bool paused = false;
    };
    using Chunks = std::map<std::string, std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>>;
    using Streams = std::map<std::string, std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>>;

    void Start(Voice voice, const std::string& clip, PlayOptions options) override;
    void OpenDevice();
    Chunks DecodeClips() const;
    Streams OpenStreams() const;
    bool IsStreamed(const std::string& clip) const { return streamed_.contains(clip); }

    // These expect the mutex to be held.
    int ChannelOf(Voice voice) const;
    bool IsBusy(int channel) const;
    void StartChannel(int channel);
    void ApplyVolume(int channel);

    std::set<std::string> streamed_;
    bool isOpening_ = false;
    bool hasDriver_ = false;
    // Set by the opener before the device is open.
    const MixerLibrary* mix_ = nullptr;
    std::atomic<bool> closing_ = false;
    std::thread opener_;

    mutable std::mutex mutex_;  // Guards all that follows.
    bool open_ = false;
    bool muted_ = false;
    Chunks chunks_;
    Streams streams_;
    std::array<Channel, kChannelCount + 1> channels_;
};

}  // namespace hangars

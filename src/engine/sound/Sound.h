#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace hangars {

// One playing of a clip. No number is used twice, so it is safe to keep a voice after it has ended.
enum class Voice : std::uint64_t { None = 0 };

struct PlayOptions {
    float volume = 1;  // 0 to 1
    bool loop = false;
};

// The sound output, owned by the engine. A clip is named by its path below the sounds folder, without
// the ending: "Audio/ButtonClick". Sound runs in real time, whatever the time scale.
class Sound {
public:
    explicit Sound(const std::string& folder);
    Sound(const Sound&) = delete;
    Sound& operator=(const Sound&) = delete;
    virtual ~Sound() = default;

    bool HasClip(const std::string& clip) const;

    // A missing clip gives Voice::None, and is logged as an error the first time it is asked for.
    Voice Play(const std::string& clip, PlayOptions options = {});

    // These ignore a voice that has ended.
    virtual void SetPaused(Voice voice, bool paused) = 0;
    virtual void Stop(Voice voice) = 0;

    // False while the voice is paused and once it has ended.
    virtual bool IsPlaying(Voice voice) const = 0;

    // Muted voices run on, unheard.
    virtual void SetMuted(bool muted) = 0;

    // Starts the output, which takes a while, in the background; until it is up, voices wait as they would
    // for a slow device. The main loop calls it once the first picture is up, so that the start waits for
    // none of it.
    virtual void Open() {}

protected:
    // The file of every clip, by the clip's name.
    const std::map<std::string, std::string>& Files() const { return files_; }

private:
    virtual void Start(Voice voice, const std::string& clip, PlayOptions options) = 0;

    std::map<std::string, std::string> files_;
    std::uint64_t voicesStarted_ = 0;
};

}  // namespace hangars

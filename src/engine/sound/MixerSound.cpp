#include "engine/sound/MixerSound.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_mixer.h>

namespace hangars {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a click still feels immediate.
constexpr int kForever = -1;
constexpr int kNoChannel = -1;

}  // namespace

MixerSound::MixerSound(const std::string& folder) : Sound(folder) {
    // SDL's subsystems may only be started from one thread, so this step cannot move to the opener.
    hasDriver_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver_) opener_ = std::thread([this] { OpenDevice(); });
}

MixerSound::~MixerSound() {
    closing_ = true;
    if (WaitForDevice()) {
        chunks_.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::WaitForDevice() {
    if (opener_.joinable()) opener_.join();
    return open_;
}

void MixerSound::OpenDevice() {
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) return;
    Mix_AllocateChannels(kChannelCount);
    Chunks chunks = DecodeClips();

    const std::lock_guard lock(mutex_);
    chunks_ = std::move(chunks);
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (IsBusy(channel)) StartChannel(channel);
    }
    open_ = true;
}

MixerSound::Chunks MixerSound::DecodeClips() const {
    Chunks chunks;
    for (const auto& [clip, file] : Files()) {
        if (closing_) break;
        if (Mix_Chunk* chunk = Mix_LoadWAV(file.c_str())) {
            chunks.try_emplace(clip, chunk, Mix_FreeChunk);
        } else {
            // The engine's log belongs to the main thread.
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot read %s: %s", file.c_str(), Mix_GetError());
        }
    }
    return chunks;
}

void MixerSound::Start(Voice voice, const std::string& clip, PlayOptions options) {
    const std::lock_guard lock(mutex_);
    if (!open_ && !options.loop) return;
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (IsBusy(channel)) continue;
        channels_[channel] = {.voice = voice, .clip = clip, .options = options};
        if (open_) StartChannel(channel);
        return;
    }
}

void MixerSound::SetPaused(Voice voice, bool paused) {
    const std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel == kNoChannel) return;
    channels_[channel].paused = paused;
    if (open_) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void MixerSound::Stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel == kNoChannel) return;
    channels_[channel] = {};
    if (open_) Mix_HaltChannel(channel);
}

bool MixerSound::IsPlaying(Voice voice) const {
    const std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    return channel != kNoChannel && !channels_[channel].paused;
}

void MixerSound::SetMuted(bool muted) {
    const std::lock_guard lock(mutex_);
    muted_ = muted;
    if (!open_) return;
    for (int channel = 0; channel < kChannelCount; ++channel) ApplyVolume(channel);
}

int MixerSound::ChannelOf(Voice voice) const {
    for (int channel = 0; channel < kChannelCount; ++channel) {
        if (channels_[channel].voice == voice && IsBusy(channel)) return channel;
    }
    return kNoChannel;
}

bool MixerSound::IsBusy(int channel) const {
    return channels_[channel].voice != Voice::None && (!open_ || Mix_Playing(channel) != 0);
}

void MixerSound::StartChannel(int channel) {
    const Channel& state = channels_[channel];
    const auto chunk = chunks_.find(state.clip);
    if (chunk == chunks_.end()) return;
    ApplyVolume(channel);
    Mix_PlayChannel(channel, chunk->second.get(), state.options.loop ? kForever : 0);
    if (state.paused) Mix_Pause(channel);
}

void MixerSound::ApplyVolume(int channel) {
    const float volume = muted_ ? 0 : std::clamp(channels_[channel].options.volume, 0.F, 1.F);
    Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME));
}

}  // namespace hangars

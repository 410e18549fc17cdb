/*
 * Plays clips through SDL_mixer while keeping its own record of which voice holds which channel.
 * Open starts a thread that loads the mixer, decodes the short clips and opens the long ones, then
 * takes the mutex to publish them, start the waiting loops and set open_. Until open_ is seen true
 * under the mutex, the other calls change only the records and leave the mixer alone. The
 * destructor joins that thread before it frees anything.
 */
#include "engine/sound/MixerSound.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include <SDL.h>

#include "engine/sound/MixerLibrary.h"

namespace hangars {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024;  // 23 ms: a click still feels immediate.
constexpr int kForever = -1;
constexpr int kNoChannel = -1;
constexpr int kPlayOnce = 1;
// Larger files are streamed. Decoded, a clip takes some forty times the room of its file: 7.5 MB for the
// music. The effects are a tenth of this or less.
constexpr std::uintmax_t kLargestDecodedFile = 64 * 1024;

}  // namespace

MixerSound::MixerSound(const std::string& folder) : Sound(folder) {
    for (const auto& [clip, file] : Files()) {
        std::error_code unreadable;  // Left to the decoder to report.
        // On failure file_size returns the largest possible value, which would pass for a long
        // clip; the error is therefore checked as well, after the call that sets it.
        if (std::filesystem::file_size(file, unreadable) > kLargestDecodedFile && !unreadable) {
            streamed_.insert(clip);
        }
    }
}

void MixerSound::Open() {
    // Later calls do nothing, even when the first one found no driver.
    if (std::exchange(isOpening_, true)) return;
    // SDL's subsystems may only be started from one thread, so this step cannot move to the opener.
    hasDriver_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver_) {
        opener_ = std::thread([this] {
            OpenDevice();
            // The decoders leave messages in this thread's error buffer, which only SDL's threads free.
            SDL_TLSCleanup();
        });
    }
}

MixerSound::~MixerSound() {
    // Lets DecodeClips stop after the clip in hand, which shortens the wait for the opener below.
    closing_ = true;
    if (WaitForDevice()) {
        // Chunks and streams are freed through the mixer's own functions, so they go before the
        // device is closed.
        chunks_.clear();
        streams_.clear();
        mix_->CloseAudio();
        mix_->Quit();
    }
    if (hasDriver_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool MixerSound::WaitForDevice() {
    if (opener_.joinable()) opener_.join();
    // Read without the mutex: once the opener is joined, or was never started, nothing else writes
    // it.
    return open_;
}

void MixerSound::OpenDevice() {
    const MixerLibrary* mix = MixerLibrary::Get();
    if (!mix) {
        // The engine's log belongs to the main thread.
        SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "No sound: %s", SDL_GetError());
        return;
    }
    mix_ = mix;
    if (mix->OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) return;
    mix->AllocateChannels(kChannelCount);
    // The slow work runs without the mutex, so that callers on other threads are not held up by
    // it.
    Chunks chunks = DecodeClips();
    Streams streams = OpenStreams();

    const std::lock_guard lock(mutex_);
    chunks_ = std::move(chunks);
    streams_ = std::move(streams);
    // open_ must still be false here. IsBusy then goes by the records alone; with open_ set it
    // would ask the mixer, which is not playing the waiting loops yet, and they would be taken for
    // finished.
    for (int channel = 0; channel <= kStream; ++channel) {
        if (IsBusy(channel)) StartChannel(channel);
    }
    open_ = true;
}

MixerSound::Chunks MixerSound::DecodeClips() const {
    Chunks chunks;
    for (const auto& [clip, file] : Files()) {
        if (closing_) break;
        if (IsStreamed(clip)) continue;
        if (Mix_Chunk* chunk = mix_->LoadWAV(file.c_str())) {
            chunks.try_emplace(clip, chunk, mix_->FreeChunk);
        } else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot read %s: %s", file.c_str(), Mix_GetError());
        }
    }
    return chunks;
}

MixerSound::Streams MixerSound::OpenStreams() const {
    Streams streams;
    for (const std::string& clip : streamed_) {
        const std::string& file = Files().at(clip);
        if (Mix_Music* music = mix_->LoadMUS(file.c_str())) {
            streams.try_emplace(clip, music, mix_->FreeMusic);
        } else {
            SDL_LogError(SDL_LOG_CATEGORY_APPLICATION, "Cannot read %s: %s", file.c_str(), Mix_GetError());
        }
    }
    return streams;
}

void MixerSound::Start(Voice voice, const std::string& clip, PlayOptions options) {
    const std::lock_guard lock(mutex_);
    if (!open_ && !options.loop) return;
    if (IsStreamed(clip)) {
        // The one stream slot is overwritten, so the voice that held it is no longer found by
        // ChannelOf.
        channels_[kStream] = {.voice = voice, .clip = clip, .options = options};
        if (open_) StartChannel(kStream);
        return;
    }
    // Takes the first free channel. When all 24 are busy the new sound is dropped, and none is cut
    // short for it.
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
    // Recorded even before the device is open, so that StartChannel can start a waiting loop
    // paused.
    channels_[channel].paused = paused;
    if (!open_) return;
    if (channel == kStream) {
        paused ? mix_->PauseMusic() : mix_->ResumeMusic();
    } else {
        paused ? mix_->Pause(channel) : mix_->Resume(channel);
    }
}

void MixerSound::Stop(Voice voice) {
    const std::lock_guard lock(mutex_);
    const int channel = ChannelOf(voice);
    if (channel == kNoChannel) return;
    // Before the device opens, clearing the record is all it takes to cancel a waiting loop.
    channels_[channel] = {};
    if (!open_) return;
    channel == kStream ? mix_->HaltMusic() : mix_->HaltChannel(channel);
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
    for (int channel = 0; channel <= kStream; ++channel) ApplyVolume(channel);
}

int MixerSound::ChannelOf(Voice voice) const {
    for (int channel = 0; channel <= kStream; ++channel) {
        // A record stays behind when its clip ends by itself, so a matching voice is not enough:
        // the channel must still be busy. This also keeps Voice::None from matching an empty slot.
        if (channels_[channel].voice == voice && IsBusy(channel)) return channel;
    }
    return kNoChannel;
}

bool MixerSound::IsBusy(int channel) const {
    const Channel& state = channels_[channel];
    // Without an open device a recorded voice counts as busy: it is a loop waiting for its start.
    if (state.voice == Voice::None || !open_) return state.voice != Voice::None;
    if (channel == kStream) return state.paused || mix_->PlayingMusic() != 0;
    return mix_->Playing(channel) != 0;
}

void MixerSound::StartChannel(int channel) {
    const Channel& state = channels_[channel];
    if (channel == kStream) {
        const auto stream = streams_.find(state.clip);
        // A clip that could not be read was logged when loading and is missing from the map; it
        // stays silent.
        if (stream == streams_.end()) return;
        // The mixer keeps a volume from one clip to the next, so it is set before the clip starts.
        ApplyVolume(channel);
        mix_->PlayMusic(stream->second.get(), state.options.loop ? kForever : kPlayOnce);
        if (state.paused) mix_->PauseMusic();
        return;
    }
    const auto chunk = chunks_.find(state.clip);
    if (chunk == chunks_.end()) return;
    ApplyVolume(channel);
    // PlayChannel counts repeats after the first pass, so 0 plays once, whereas PlayMusic counts
    // the plays themselves. For both, -1 is without end.
    mix_->PlayChannel(channel, chunk->second.get(), state.options.loop ? kForever : 0);
    if (state.paused) mix_->Pause(channel);
}

void MixerSound::ApplyVolume(int channel) {
    // Muting leaves the clips running at level 0 and their chosen volume in the record, from which
    // unmuting restores it. The clamp also matters to the mixer, which takes a negative level as a
    // question and changes nothing.
    const float volume = muted_ ? 0 : std::clamp(channels_[channel].options.volume, 0.F, 1.F);
    // The mixer's scale ends at 128: a volume of 0.5 gives 64, and fractions are cut off.
    const int level = static_cast<int>(volume * MIX_MAX_VOLUME);
    channel == kStream ? mix_->VolumeMusic(level) : mix_->Volume(channel, level);
}

}  // namespace hangars

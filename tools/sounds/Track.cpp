/*
 * Synthesises sound into a growing buffer of float samples. Notes, tones and noise are computed
 * frame by frame and go through Mix, which adds them at their place in time. Reverberate, WrapAt,
 * Trim and SetLoudness then work on the whole buffer, so they belong after the last layer, and
 * their order matters because they change its length and level.
 */
#include "Track.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace hangars::sounds {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRingOut = 8;  // After this many decay times a partial is 70 dB down.

int Frames(double seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }
double Seconds(int frames) { return static_cast<double>(frames) / kSampleRate; }
double Gain(double decibels) { return std::pow(10, decibels / 20); }
double Hertz(int pitch) { return 440 * std::exp2((pitch - 69) / 12.0); }

// From 0 to 1 without a corner, which would be heard as a click.
double Rise(double progress) { return progress >= 1 ? 1 : (1 - std::cos(kPi * progress)) / 2; }

// Glides by equal ratios in equal times, which the ear takes as a steady slide: 520 to 900 Hz
// passes 684 halfway, not 710. Both frequencies must be above zero.
double FrequencyAt(const Sweep& sweep, double time) {
    return sweep.fromHz * std::pow(sweep.toHz / sweep.fromHz, time / sweep.length);
}

// Rises until `progress` reaches `swell`, then falls as a square to zero at the end: with a swell
// of 0.05, `left` is 0.5 at progress 0.525 and the level 0.25. The swell must lie strictly between
// 0 and 1, as both it and its remainder are divisors. Flutter moves between 0.3 and 1, and stays
// at 1 for 0 Hz.
double LevelAt(const Sweep& sweep, double time) {
    const double progress = time / sweep.length;
    const double left = std::min(1.0, (1 - progress) / (1 - sweep.swell));
    const double flutter = 0.65 + 0.35 * std::cos(2 * kPi * sweep.flutterHz * time);
    return sweep.gain * Rise(progress / sweep.swell) * left * left * flutter;
}

// A delay line that feeds back into itself, duller each time round.
void AddEchoes(const std::vector<float>& dry, int delay, std::vector<float>& out) {
    constexpr float kFeedback = 0.74F;
    constexpr float kBrightness = 0.55F;
    std::vector<float> line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        // The slot still holds what was stored `delay` frames ago, so it has to be read before it
        // is overwritten. Only echoes go to `out`, never the dry sound itself.
        out[i] += slot;
        dulled += kBrightness * (slot - dulled);
        slot = dry[i] + kFeedback * dulled;
    }
}

// An all-pass filter, which smears single echoes into a wash.
void Diffuse(std::vector<float>& samples, int delay) {
    constexpr float kSpread = 0.5F;
    std::vector<float> line(delay);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = samples[i] + kSpread * slot;
        // A single sample of 1 comes out as -0.5 at once, 0.75 one delay later, then 0.375, and so
        // on.
        samples[i] = slot - kSpread * fed;
        slot = fed;
    }
}

}  // namespace

void Track::Note(const Instrument& instrument, double at, int pitch, double gain) {
    for (const Partial& partial : instrument.partials) {
        const double hertz = Hertz(pitch) * partial.ratio;
        for (int i = 0, end = Frames(partial.decay * kRingOut); i < end; ++i) {
            const double time = Seconds(i);
            const double level = Rise(time / instrument.attack) * std::exp(-time / partial.decay);
            Mix(at, i, gain * partial.gain * level * std::sin(2 * kPi * hertz * time));
        }
    }
}

void Track::Tone(const Sweep& sweep) {
    constexpr double kOctaveGain = 0.2;  // Lets small loudspeakers carry the low tones.
    double phase = 0;
    for (int i = 0, end = Frames(sweep.length); i < end; ++i) {
        // The phase is summed up frame by frame because the frequency keeps changing; multiplying
        // the current frequency by the time would bend the pitch.
        phase += 2 * kPi * FrequencyAt(sweep, Seconds(i)) / kSampleRate;
        Mix(sweep.at, i, LevelAt(sweep, Seconds(i)) * (std::sin(phase) + kOctaveGain * std::sin(2 * phase)));
    }
}

void Track::Noise(const Sweep& sweep) {
    // A state-variable band-pass filter, and a low-pass after it that takes off the hiss.
    constexpr double kDamping = 0.7;
    double low = 0;
    double band = 0;
    double soft = 0;
    for (int i = 0, end = Frames(sweep.length); i < end; ++i) {
        const double tuning = 2 * std::sin(kPi * FrequencyAt(sweep, Seconds(i)) / kSampleRate);
        low += tuning * band;
        band += tuning * (NextNoise() - low - kDamping * band);
        soft += tuning * (band - soft);
        // A lower band is narrower, and has to be raised to sound as strong.
        Mix(sweep.at, i, LevelAt(sweep, Seconds(i)) * soft / std::sqrt(tuning));
    }
}

void Track::Reverberate(double wet) {
    constexpr double kTail = 1.5;
    constexpr int kEchoDelays[] = {1109, 1301, 1499, 1693};  // Primes, so that the echoes never line up.
    constexpr int kDiffusionDelays[] = {241, 547};

    // The tail is added first, so that the echoes have room to ring out. They gather in a separate
    // buffer, which lets every delay line hear the same dry sound.
    samples_.resize(samples_.size() + Frames(kTail));
    std::vector<float> room(samples_.size());
    for (const int delay : kEchoDelays) AddEchoes(samples_, delay, room);
    for (const int delay : kDiffusionDelays) Diffuse(room, delay);
    const auto share = static_cast<float>(wet / std::size(kEchoDelays));
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] += share * room[i];
}

void Track::WrapAt(double length) {
    const std::size_t end = Frames(length);
    // The modulo folds a tail longer than the loop round as often as needed. A track shorter than
    // the loop is padded with silence below.
    for (std::size_t i = end; i < samples_.size(); ++i) samples_[i % end] += samples_[i];
    samples_.resize(end);
}

void Track::Trim() {
    constexpr double kInaudibleDecibels = -48;
    constexpr double kFade = 0.01;
    // The floor is relative to the peak, about 0.004 of it, so trimming works the same before the
    // level is set.
    const double floor = Peak() * Gain(kInaudibleDecibels);
    while (!samples_.empty() && std::abs(samples_.back()) < floor) samples_.pop_back();
    const int fade = std::min(Frames(kFade), static_cast<int>(samples_.size()));
    for (int i = 0; i < fade; ++i) samples_.rbegin()[i] *= static_cast<float>(Rise(Seconds(i) / kFade));
}

void Track::SetLoudness(double decibels) {
    constexpr double kPeakLimitDecibels = -6;  // Leaves room for sounds that overlap.
    const std::size_t window = Frames(0.1);
    double energy = 0;
    double loudest = 0;
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        energy += samples_[i] * samples_[i];
        // Dropping the sample that leaves the window keeps `energy` the sum of the last 4410
        // squares. A sound shorter than that is still averaged over the full window, so it counts
        // as quieter.
        if (i >= window) energy -= samples_[i - window] * samples_[i - window];
        loudest = std::max(loudest, energy);
    }
    const double level = std::sqrt(loudest / static_cast<double>(window));
    // The smaller scale wins, so a sharp knock may stay below the wanted loudness to keep its peak
    // at about 0.5. The track must not be silent, since both divisors would be zero.
    const double scale = std::min(Gain(decibels) / level, Gain(kPeakLimitDecibels) / Peak());
    for (float& sample : samples_) sample *= static_cast<float>(scale);
}

void Track::Mix(double at, int offset, double value) {
    const std::size_t index = Frames(at) + offset;
    // Growing fills any gap with silence, so layers can be mixed in any order.
    if (index >= samples_.size()) samples_.resize(index + 1);
    samples_[index] += static_cast<float>(value);
}

double Track::NextNoise() {
    // Unsigned overflow wraps round by design. The signed cast then spreads the values over about
    // -1 to 1.
    noiseState_ = noiseState_ * 1664525 + 1013904223;
    return static_cast<std::int32_t>(noiseState_) / static_cast<double>(INT32_MAX);
}

double Track::Peak() const {
    float peak = 0;
    for (const float sample : samples_) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace hangars::sounds

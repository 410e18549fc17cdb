#pragma once

#include <cstdint>
#include <vector>

namespace hangars::sounds {

constexpr int kSampleRate = 44100;

// One overtone of an instrument: its frequency as a multiple of the note's, its strength, and the
// seconds in which it fades to about a third.
struct Partial {
    double ratio;
    double gain;
    double decay;
};

struct Instrument {
    double attack;  // seconds
    std::vector<Partial> partials;
};

// A sound that slides from one frequency to another. It swells over the first `swell` of its length
// and dies away over the rest.
struct Sweep {
    double at = 0;
    double length = 0;
    double fromHz = 0;
    double toHz = 0;
    double gain = 1;
    double swell = 0.05;
    double flutterHz = 0;  // A beating loudness, as of a propeller.
};

// A mono recording that grows as sounds are mixed into it. Times are in seconds and pitches are MIDI
// note numbers (60 is middle C).
class Track {
public:
    void Note(const Instrument& instrument, double at, int pitch, double gain = 1);
    void Tone(const Sweep& sweep);
    void Noise(const Sweep& sweep);

    // Adds the echo of a small room.
    void Reverberate(double wet);

    // Makes a seamless loop: whatever rings on past the end is heard at the start.
    void WrapAt(double length);

    // Cuts the inaudible tail, and fades out what is left of it.
    void Trim();

    // Scales the track so that its loudest tenth of a second has this RMS level, in dB below full scale.
    void SetLoudness(double decibels);

    const std::vector<float>& Samples() const { return samples_; }

private:
    void Mix(double at, int offset, double value);
    double NextNoise();
    double Peak() const;

    std::vector<float> samples_;
    std::uint32_t noiseState_ = 1;  // A fixed seed, so that every run makes the same sound.
};

}  // namespace hangars::sounds

/*
 * Plays a score of chords and melody notes into one long track, bar by bar, with bass, pad, harp,
 * kalimba and a soft noise. Each bar starts one bar length after the last, and the track is
 * finally folded to the total so that it can loop.
 */
#include "Music.h"

#include <array>

#include "Instruments.h"

namespace hangars::sounds {
namespace {

constexpr double kBeat = 60.0 / 90;
constexpr int kEighthsPerBar = 8;
constexpr double kBarLength = kBeat * kEighthsPerBar / 2;
// The first eighth lasts about 0.37 s and the second 0.29, instead of 0.33 each.
constexpr double kSwing = 0.56;  // The share of a beat that its first eighth takes.
constexpr double kReverberation = 0.45;
constexpr double kLoudness = -23;  // dB; under the effects.
constexpr int kRest = 0;

struct Chord {
    int bass;
    std::array<int, 3> notes;
};

constexpr Chord kC{48, {55, 60, 64}};
constexpr Chord kDm{50, {57, 62, 65}};
constexpr Chord kEm{52, {55, 59, 64}};
constexpr Chord kF{41, {57, 60, 65}};
constexpr Chord kG{43, {55, 59, 62}};
constexpr Chord kAm{45, {57, 60, 64}};

struct Bar {
    Chord chord;
    std::array<int, kEighthsPerBar> melody;  // A MIDI note for each eighth; 0 is a rest.
};

constexpr Bar kScore[] = {
    {kC, {76, 0, 0, 79, 76, 0, 72, 0}},  {kEm, {71, 0, 0, 74, 76, 0, 0, 0}},
    {kF, {69, 0, 72, 0, 77, 0, 76, 72}}, {kG, {74, 0, 0, 0, 0, 0, 67, 74}},
    {kC, {76, 0, 0, 79, 84, 0, 79, 0}},  {kAm, {81, 0, 0, 79, 76, 0, 72, 0}},
    {kDm, {74, 0, 77, 0, 69, 0, 72, 0}}, {kG, {71, 0, 0, 74, 67, 0, 0, 0}},
    {kF, {0, 0, 81, 79, 81, 0, 84, 0}},  {kG, {83, 0, 0, 81, 79, 0, 0, 0}},
    {kEm, {0, 0, 79, 76, 79, 0, 83, 0}}, {kAm, {81, 0, 0, 79, 76, 0, 0, 0}},
    {kDm, {77, 0, 0, 76, 74, 0, 69, 0}}, {kG, {71, 0, 74, 0, 79, 0, 74, 0}},
    {kC, {76, 0, 0, 74, 72, 0, 0, 0}},   {kG, {0, 0, 0, 0, 67, 0, 71, 74}},
};

// Which note of the chord the harp plucks on each eighth.
constexpr std::array<int, kEighthsPerBar> kHarpPattern = {0, 1, 2, 1, 0, 1, 2, 1};

void PlayBar(Track& track, const Bar& bar, double start) {
    track.Note(kBass, start, bar.chord.bass, 0.55);
    track.Note(kBass, start + 2 * kBeat, bar.chord.bass, 0.35);
    // A pad note rings for up to 8 s, far past the 2.67 s bar, so the chords melt into each other.
    for (const int note : bar.chord.notes) track.Note(kPad, start, note, 0.11);

    for (int eighth = 0; eighth < kEighthsPerBar; ++eighth) {
        const int beat = eighth / 2;
        const bool offBeat = eighth % 2 == 1;
        // Eighth 3 is the second half of beat 1, so it falls 1.56 beats, or 1.04 s, into the bar.
        const double at = start + kBeat * (beat + (offBeat ? kSwing : 0));
        const double accent = offBeat ? 0.75 : 1;
        track.Note(kHarp, at, bar.chord.notes[kHarpPattern[eighth]], 0.2 * accent);
        if (bar.melody[eighth] != kRest) track.Note(kKalimba, at, bar.melody[eighth], 0.55 * accent);
        if (offBeat) {
            track.Noise(
                {.at = at, .length = 0.08, .fromHz = 4200, .toHz = 3600, .gain = 0.04, .swell = 0.25});
        }
    }
}

}  // namespace

Track MakeMusic() {
    Track track;
    double time = 0;
    for (const Bar& bar : kScore) {
        PlayBar(track, bar, time);
        time += kBarLength;
    }
    // The echo comes before the fold so that its tail wraps round too: the last pad rings to 48 s,
    // the echo adds 1.5, and about 6.8 s go back onto the start of the 42.67 s loop. Folding
    // changes the level, so that is set last.
    track.Reverberate(kReverberation);
    track.WrapAt(time);
    track.SetLoudness(kLoudness);
    return track;
}

}  // namespace hangars::sounds

/*
 * Builds the game's short sounds in code, from struck notes, gliding tones and filtered noise. A
 * table ties each name to a recipe function, a loudness and an amount of echo. MakeEffects lets
 * each recipe mix its layers into an empty Track, then adds the echo, cuts the tail and sets the
 * level. Because that last step rescales the whole track, the gains in a recipe only balance its
 * layers against each other.
 */
#include "Effects.h"

#include <initializer_list>

#include "Instruments.h"

// The numbers in these recipes are the score: seconds, hertz, MIDI notes and relative strengths.
namespace hangars::sounds {
namespace {

// Starts the pitches `step` seconds apart, all at the same gain. A note isn't cut off when the
// next begins, so a small step such as 0.012 gives a strummed chord and a large one such as 0.24 a
// melody.
void Run(Track& track, const Instrument& instrument, double at, double step,
         std::initializer_list<int> pitches, double gain = 1) {
    for (const int pitch : pitches) {
        track.Note(instrument, at, pitch, gain);
        at += step;
    }
}

void ButtonClick(Track& track) {
    track.Tone({.length = 0.07, .fromHz = 520, .toHz = 900});
    track.Note(kWoodBlock, 0, 84, 0.25);
}

void GetCoins(Track& track) { Run(track, kChime, 0, 0.06, {91, 96}); }

void Won(Track& track) {
    Run(track, kHorn, 0, 0.13, {67, 72, 76, 79}, 0.8);
    // The horn moves in steps of 0.13 s and rests at 0.52. These two notes fall at 0.65 and 0.78,
    // so the kalimba chord at 0.91 lands on the next step. If the step changes, the start times
    // must move with it.
    Run(track, kHorn, 0.65, 0.13, {76, 79}, 0.8);
    Run(track, kKalimba, 0.91, 0.012, {60, 67, 76, 84}, 0.5);
    Run(track, kChime, 1.05, 0.07, {88, 91, 96, 100}, 0.2);
}

void Lost(Track& track) {
    Run(track, kHorn, 0, 0.24, {69, 67, 64});
    Run(track, kKalimba, 0.76, 0.02, {45, 57, 60}, 0.5);
}

void ThrowItem(Track& track) {
    track.Noise({.length = 0.32, .fromHz = 500, .toHz = 2200, .swell = 0.45});
    track.Tone({.length = 0.3, .fromHz = 400, .toHz = 900, .gain = 0.12, .swell = 0.4});
}

void EggCrack(Track& track) {
    Run(track, kWoodBlock, 0, 0.022, {93, 98, 90}, 0.5);
    track.Noise({.length = 0.06, .fromHz = 3000, .toHz = 2000, .gain = 0.6});
    // Starts at 0.06, just as the first burst ends.
    track.Noise({.at = 0.06, .length = 0.24, .fromHz = 1500, .toHz = 500, .gain = 0.8, .flutterHz = 35});
    track.Tone({.at = 0.06, .length = 0.12, .fromHz = 420, .toHz = 200, .gain = 0.4});
}

void BombExplosion(Track& track) {
    track.Tone({.length = 0.5, .fromHz = 150, .toHz = 45, .gain = 0.7, .swell = 0.01});
    // A gain above 1 does no harm here, as Mix doesn't clip and the level is set at the end.
    track.Noise({.length = 0.9, .fromHz = 700, .toHz = 70, .gain = 1.6, .swell = 0.01});
    track.Noise({.length = 0.18, .fromHz = 2000, .toHz = 600, .gain = 0.6});
}

void ShitGet(Track& track) {
    track.Tone({.length = 0.3, .fromHz = 260, .toHz = 90, .flutterHz = 28});
    track.Noise({.length = 0.3, .fromHz = 900, .toHz = 250, .flutterHz = 28});
    track.Tone({.at = 0.24, .length = 0.1, .fromHz = 200, .toHz = 480, .gain = 0.4});
}

void TomatoBreak(Track& track) {
    track.Tone({.length = 0.1, .fromHz = 360, .toHz = 130, .gain = 0.7});
    track.Noise({.length = 0.3, .fromHz = 2200, .toHz = 450, .gain = 1.2, .swell = 0.02, .flutterHz = 45});
    track.Tone({.at = 0.2, .length = 0.06, .fromHz = 600, .toHz = 1100, .gain = 0.15});
}

void Move(Track& track) {
    track.Note(kWoodBlock, 0, 79, 0.6);
    track.Tone({.length = 0.09, .fromHz = 370, .toHz = 440});
}

// A die that bounces ever faster and softer, and is at rest when the face stops changing.
void RollDice(Track& track) {
    double at = 0;
    double gap = 0.075;
    double gain = 1;
    for (const int pitch : {83, 88, 81, 86, 90, 84, 88, 86}) {
        track.Note(kWoodBlock, at, pitch, gain);
        track.Noise({.at = at, .length = 0.025, .fromHz = 2600, .toHz = 1500, .gain = gain});
        // The gaps shrink from 0.075 s to about 0.03, which puts the eighth and last knock near
        // 0.35 s, at about 0.41 of the first one's gain.
        at += gap;
        gap *= 0.86;
        gain *= 0.88;
    }
}

void Rolled6(Track& track) {
    Run(track, kMarimba, 0, 0.07, {72, 76, 79});
    Run(track, kChime, 0.21, 0.01, {84, 91}, 0.7);
}

void Rolled6x3(Track& track) {
    Run(track, kHorn, 0, 0.17, {67, 63});
    track.Tone({.at = 0.34, .length = 0.55, .fromHz = 294, .toHz = 196, .gain = 1.4, .flutterHz = 9});
}

void Crashed(Track& track) {
    track.Note(kWoodBlock, 0, 67, 0.6);
    track.Tone({.length = 0.28, .fromHz = 240, .toHz = 60, .swell = 0.02});
    track.Noise({.length = 0.55, .fromHz = 1300, .toHz = 140, .gain = 1.6, .swell = 0.01});
}

void TakeOff(Track& track) {
    track.Tone({.length = 0.7, .fromHz = 130, .toHz = 440, .swell = 0.45, .flutterHz = 32});
    // Both ends are three times those of the tone above (130 to 390, 440 to 1320). As the lengths
    // are equal too, the glides keep that ratio all the way and fuse into one richer tone.
    track.Tone({.length = 0.7, .fromHz = 390, .toHz = 1320, .gain = 0.2, .swell = 0.45, .flutterHz = 32});
    track.Noise({.length = 0.75, .fromHz = 400, .toHz = 1800, .gain = 0.6, .swell = 0.55});
}

void Jump4(Track& track) {
    track.Tone({.length = 0.3, .fromHz = 300, .toHz = 1050, .swell = 0.15, .flutterHz = 22});
    track.Note(kMarimba, 0.2, 84, 0.3);
}

void FlyAcross(Track& track) {
    track.Noise({.length = 0.5, .fromHz = 450, .toHz = 2000, .swell = 0.7});
    // The rising noise is at full level at 0.35 s (0.7 of 0.5) and this falling one at about 0.41
    // (0.25 + 0.25 * 0.65), so the two overlap into a single pass.
    track.Noise({.at = 0.25, .length = 0.65, .fromHz = 1900, .toHz = 450, .swell = 0.25});
    Run(track, kChime, 0.05, 0.07, {72, 74, 76, 79, 81, 84}, 0.16);
}

void WinFlyHome(Track& track) {
    Run(track, kMarimba, 0, 0.08, {67, 72, 76, 79}, 0.8);
    Run(track, kKalimba, 0.36, 0.015, {72, 79, 84, 88}, 0.4);
}

void WheelTick(Track& track) { track.Note(kWoodBlock, 0, 86); }

void WheelPrize(Track& track) {
    Run(track, kChime, 0, 0.055, {72, 76, 79, 84, 88, 91}, 0.6);
    Run(track, kKalimba, 0.38, 0.015, {72, 76, 79, 96}, 0.4);
}

// Loudness in dB: the more often a sound is heard, the quieter it is.
constexpr double kConstant = -25;
constexpr double kFrequent = -22;
constexpr double kEvent = -19;

// Even a dry track is lengthened by a silent echo tail, which Trim then cuts off again.
constexpr double kDry = 0;
constexpr double kRoomy = 0.25;

struct Recipe {
    const char* name;
    void (*play)(Track&);
    double loudness;
    double reverberation;
};

constexpr Recipe kRecipes[] = {
    {"Audio/ButtonClick", ButtonClick, kConstant, kDry},
    {"Audio/GetCoins", GetCoins, kConstant, kRoomy},
    {"Audio/Won", Won, kEvent, kRoomy},
    {"Audio/Lost", Lost, kEvent, kRoomy},
    {"Audio/Animation/ThrowItem", ThrowItem, kFrequent, kDry},
    {"Audio/Animation/EggCrack", EggCrack, kFrequent, kDry},
    {"Audio/Animation/BombExplosion", BombExplosion, kEvent, kRoomy},
    {"Audio/Animation/ShitGet", ShitGet, kEvent, kDry},
    {"Audio/Animation/TomatoBreak", TomatoBreak, kEvent, kDry},
    {"Audio/Board/Move", Move, kConstant, kDry},
    {"Audio/Board/RollDice", RollDice, kFrequent, kDry},
    {"Audio/Board/Rolled6", Rolled6, kEvent, kRoomy},
    {"Audio/Board/Rolled6x3", Rolled6x3, kEvent, kRoomy},
    {"Audio/Board/Crashed", Crashed, kEvent, kRoomy},
    {"Audio/Board/TakeOff", TakeOff, kFrequent, kDry},
    {"Audio/Board/Jump4", Jump4, kFrequent, kRoomy},
    {"Audio/Board/FlyAcross", FlyAcross, kFrequent, kRoomy},
    {"Audio/Board/WinFlyHome", WinFlyHome, kEvent, kRoomy},
    {"Audio/Wheel/Tick", WheelTick, kConstant, kDry},
    {"Audio/Wheel/Prize", WheelPrize, kEvent, kRoomy},
};

}  // namespace

// Each recipe gets a fresh Track with the same noise seed, so changing one sound never alters
// another. Trim has to follow the echo, which makes the track 1.5 s longer. The clips keep the
// order of the table.
std::vector<Clip> MakeEffects() {
    std::vector<Clip> clips;
    for (const Recipe& recipe : kRecipes) {
        Track track;
        recipe.play(track);
        track.Reverberate(recipe.reverberation);
        track.Trim();
        track.SetLoudness(recipe.loudness);
        clips.push_back({recipe.name, std::move(track)});
    }
    return clips;
}

}  // namespace hangars::sounds

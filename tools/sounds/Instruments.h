#pragma once

#include "Track.h"

// The toy orchestra. Effects and music share it, and the key of C major, so that they never clash.
namespace hangars::sounds {

inline const Instrument kMarimba{0.003, {{1, 1, 0.16}, {4, 0.22, 0.04}, {9.2, 0.03, 0.012}}};
inline const Instrument kChime{0.002, {{1, 1, 0.12}, {2, 0.25, 0.07}, {3, 0.08, 0.04}}};
inline const Instrument kWoodBlock{0.001, {{1, 1, 0.016}, {2.3, 0.45, 0.009}, {4.1, 0.2, 0.005}}};
inline const Instrument kKalimba{0.005, {{1, 1, 0.42}, {2, 0.16, 0.22}, {3, 0.05, 0.12}, {6, 0.03, 0.03}}};
inline const Instrument kHarp{0.006, {{1, 1, 0.34}, {2, 0.35, 0.2}, {3, 0.12, 0.11}, {4, 0.04, 0.07}}};
inline const Instrument kBass{0.012, {{1, 1, 0.45}, {2, 0.45, 0.28}, {3, 0.12, 0.15}}};
inline const Instrument kHorn{0.025, {{1, 1, 0.2}, {2, 0.55, 0.17}, {3, 0.3, 0.13}, {4, 0.12, 0.1}}};
inline const Instrument kPad{0.7, {{1, 1, 1}, {1.003, 0.5, 1}, {2, 0.18, 0.8}}};

}  // namespace hangars::sounds

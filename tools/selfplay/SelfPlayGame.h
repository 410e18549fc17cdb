#pragma once

#include <cstdint>

#include "support/Trials.h"

namespace hangars::selfplay {

struct Options {
    double frameRate = 60;
    bool hasUnevenFrames = false;  // Each lasts up to twice as long as the rate says.
    bool traces = false;
};

using Outcome = Trials::Outcome;

// Plays one game of computer seats through the real match scene, in an engine of its own. The seed decides
// the board, the rules and every roll.
Outcome PlayGame(std::uint64_t seed, const Options& options);

}  // namespace hangars::selfplay

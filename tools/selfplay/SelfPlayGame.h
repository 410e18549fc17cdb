#pragma once

#include <cstdint>
#include <string>

namespace hangars::selfplay {

struct Options {
    double frameRate = 60;
    bool hasUnevenFrames = false;  // Each lasts up to twice as long as the rate says.
    bool traces = false;
};

struct Outcome {
    std::string failure;  // Empty for a game that reached its end.
    std::string trace;    // JSON lines: the set-up, every roll and the ranking.
    double seconds = 0;   // On the virtual clock.
};

// Plays one game of computer seats through the real match scene, in an engine of its own. The seed decides
// the board, the rules and every roll.
Outcome PlayGame(std::uint64_t seed, const Options& options);

}  // namespace hangars::selfplay

// Plays local games of computer seats on every core, and reports those that stall or end a move twice.
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "SelfPlayGame.h"

int main(int argc, char** argv) {
    hangars::Trials trials{.count = 100};
    hangars::selfplay::Options options;

    CLI::App app("Plays games of computer seats through the real match scene, on a virtual clock.");
    app.option_defaults()->always_capture_default();
    app.add_option("--games", trials.count, "How many games to play")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", trials.firstSeed,
                   "The seed of the first game; each further game takes the next");
    app.add_flag("--trace", options.traces, "Print every game as JSON lines");
    app.add_option("--frame-rate", options.frameRate, "Frames a second")->check(CLI::Range(3.0, 1000.0));
    app.add_flag("--uneven", options.hasUnevenFrames, "Let the frames vary at random about that rate");
    app.add_option("--jobs", trials.jobs, "How many games to play at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    const auto totals = trials.Run("--games", [&](std::uint64_t seed) { return PlayGame(seed, options); });
    if (!options.traces) fmt::print("{:.0f} seconds of play\n", totals.seconds);
    fmt::print("{} games, {} failures\n", trials.count, totals.failures);
    return totals.failures == 0 ? 0 : 1;
}

// Plays local games of computer seats on every core, and reports those that stall or end a move twice.
#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "SelfPlayGame.h"

namespace {

using hangars::selfplay::Options;
using hangars::selfplay::Outcome;

// Game i has the seed firstSeed + i. Whichever core plays it, it is reported in its turn.
int PlayGames(std::size_t games, std::uint64_t firstSeed, unsigned jobs, const Options& options) {
    std::vector<std::promise<Outcome>> outcomes(games);
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned job = 0; job < jobs; ++job) {
        workers.emplace_back([&] {
            for (std::size_t game = next++; game < games; game = next++) {
                outcomes[game].set_value(hangars::selfplay::PlayGame(firstSeed + game, options));
            }
        });
    }

    int failures = 0;
    double seconds = 0;
    for (std::size_t game = 0; game < games; ++game) {
        const Outcome outcome = outcomes[game].get_future().get();
        seconds += outcome.seconds;
        fmt::print("{}", outcome.trace);
        if (outcome.failure.empty()) continue;
        ++failures;
        fmt::print("failed: {}; replay with --games 1 --seed {}\n", outcome.failure, firstSeed + game);
    }
    if (!options.traces) fmt::print("{:.0f} seconds of play\n", seconds);
    fmt::print("{} games, {} failures\n", games, failures);
    return failures;
}

}  // namespace

int main(int argc, char** argv) {
    std::size_t games = 100;
    std::uint64_t seed = 1;
    unsigned jobs = std::max(1U, std::thread::hardware_concurrency());
    Options options;

    CLI::App app("Plays games of computer seats through the real match scene, on a virtual clock.");
    app.option_defaults()->always_capture_default();
    app.add_option("--games", games, "How many games to play")->check(CLI::NonNegativeNumber);
    app.add_option("--seed", seed, "The seed of the first game; each further game takes the next");
    app.add_flag("--trace", options.traces, "Print every game as JSON lines");
    app.add_option("--frame-rate", options.frameRate, "Frames a second")->check(CLI::Range(3.0, 1000.0));
    app.add_flag("--uneven", options.hasUnevenFrames, "Let the frames vary at random about that rate");
    app.add_option("--jobs", jobs, "How many games to play at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);

    return PlayGames(games, seed, jobs, options) == 0 ? 0 : 1;
}

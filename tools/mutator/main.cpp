// Puts a mutator between the real server and two games, which random tappers play. A run fails when a page
// has no way back to the main menu, when a game logs an error, or when a save holds what no reply may leave
// there; built with the sanitizers, it also finds crashes.
#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "Run.h"
#include "Tally.h"

int main(int argc, char** argv) {
    using hangars::Tally;
    hangars::Trials trials{.count = 20};
    double minutes = 10;

    CLI::App app("Plays two games on the real server through a mutator of its frames and web replies.");
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", trials.count, "How many runs to make, each on new devices and a new server");
    app.add_option("--seed", trials.firstSeed, "The seed of the first run; each further run takes the next");
    app.add_option("--minutes", minutes, "The virtual length of a run")->check(CLI::PositiveNumber);
    app.add_option("--jobs", trials.jobs, "How many runs at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    // A spoilt frame makes the server and the client warn all the time; only errors stand out.
    spdlog::set_level(spdlog::level::err);

    Tally tally;
    const auto totals =
        trials.Run("--runs", [&](std::uint64_t seed) { return hangars::Run(seed, tally).Play(minutes); });
    for (const auto& [controls, count] : tally.StuckPages())
        fmt::print("{:9} stuck with{}\n", count, controls);
    for (std::size_t i = 0; i < Tally::kNames.size(); ++i)
        fmt::print("{:9} {}\n", tally[i], Tally::kNames[i]);
    fmt::print("{:9.1f} hours of play\n{} runs, {} failures\n", totals.seconds / 3600, trials.count,
               totals.failures);
    return totals.failures == 0 ? 0 : 1;
}

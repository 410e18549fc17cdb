// Plays online matches between whole games and the real server in one process, on one virtual clock, while
// their networks and devices fail. A match fails when a game stalls, or disagrees with the server on the
// board, the result or a balance, or needs a rejoin although nothing has gone wrong.
#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "Sitting.h"
#include "support/Trials.h"

namespace hangars {
namespace {

Trials::Outcome Simulate(std::uint64_t seed, Tally& tally, bool tellsStory) {
    Sitting sitting(seed, tally);
    Trials::Outcome outcome;
    try {
        sitting.Play();
    } catch (const DriverError& error) {
        outcome.failure = error.what();
    }
    outcome.seconds = sitting.Seconds();
    if (tellsStory) outcome.trace = sitting.Story();
    return outcome;
}

}  // namespace
}  // namespace hangars

int main(int argc, char** argv) {
    using hangars::Tally;
    hangars::Trials trials{.count = 100};
    bool tellsStory = false;

    CLI::App app("Plays online matches over a failing network, on a virtual clock.");
    app.option_defaults()->always_capture_default();
    app.add_option("--matches", trials.count, "How many matches to play, not counting their rematches");
    app.add_option("--seed", trials.firstSeed,
                   "The seed of the first match; each further one takes the next");
    app.add_option("--jobs", trials.jobs, "How many matches at once")->check(CLI::PositiveNumber);
    app.add_flag("--trace", tellsStory, "Print the faults of each match and the logs of its games");
    CLI11_PARSE(app, argc, argv);
    // The faults of a sitting make the server warn of peers it drops all the time; only errors stand out.
    if (!tellsStory) spdlog::set_level(spdlog::level::err);

    Tally tally;
    const auto totals = trials.Run(
        "--matches", [&](std::uint64_t seed) { return hangars::Simulate(seed, tally, tellsStory); });
    for (std::size_t i = 0; i < Tally::kNames.size(); ++i)
        fmt::print("{:9} {}\n", tally[i], Tally::kNames[i]);
    fmt::print("{:9.1f} hours of play\n{} matches, {} failures\n", totals.seconds / 3600, trials.count,
               totals.failures);
    return totals.failures == 0 ? 0 : 1;
}

// Lets two random tappers loose on two games and their server, which comes and goes. A run fails when a game
// logs an error or cannot be brought back to its main menu; built with the sanitizers, it also finds crashes.
#include <CLI/CLI.hpp>

#include "Tapper.h"
#include "engine/draw/Image.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"
#include "support/Trials.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// In virtual seconds by the server's clock. A run of 10 minutes, 600 seconds, therefore has at
// most four such stretches, since each lasts at least 150.
constexpr double kSecondsBetweenWaysHome = 150;
// One gesture in so many is followed by each of these.
constexpr int kOutageOdds = 500;
// Used in place of kOutageOdds while the server is down, so an outage lasts about 40 gestures on
// average, counted over both tappers.
constexpr int kRecoveryOdds = 40;
constexpr int kCutOdds = 400;
constexpr int kCrashOdds = 800;
constexpr int kDrawOdds = 50;

struct Options {
    double minutes = 10;
    bool draws = false;
};

// One run. The server, the games, the tappers and the choice of language all take their randomness
// from the seed. An exception from GoHome leaves the run before it has an outcome.
Trials::Outcome TapAway(std::uint64_t seed, const Options& options) {
    Random random(seed);
    // Range leaves out its upper bound, so odds of 500 hit on one value out of 0 to 499.
    const auto happens = [&random](int odds) { return random.Range(0, odds) == 0; };
    const auto& languages = ui::Localization::kLanguages;

    // Declared before the games, which hold its address, so that it is destroyed after them.
    TestServer server({}, seed);
    Driver first({.setup = {.seed = seed}, .server = &server});
    Driver second({.setup = {.width = 540, .height = 1170, .seed = seed},
                   .server = &server,
                   .language = std::string(languages[seed % languages.size()])});
    Driver* const games[] = {&first, &second};
    Tapper tappers[] = {{first, random.Bits()}, {second, random.Bits()}};

    // Left to themselves, two tappers would seldom meet.
    if (seed % 2 == 0) MeetByQuickMatch(first, second);

    const double start = server.UtcSeconds();
    const auto elapsed = [&] { return server.UtcSeconds() - start; };
    // Checked only between stretches: a run of one minute still taps for 150 seconds and then goes
    // home.
    while (elapsed() < options.minutes * 60) {
        for (const double until = elapsed() + kSecondsBetweenWaysHome; elapsed() < until;) {
            const int turn = random.Range(0, 2);
            tappers[turn].DoSomething();
            if (happens(server.isWebDown ? kRecoveryOdds : kOutageOdds)) {
                server.isWebDown ? server.ComeUp() : server.GoDown();
            }
            if (happens(kCutOdds)) games[turn]->Link().Cut();
            if (happens(kCrashOdds)) games[turn]->Launch();
            // The draw of the odds comes first, so that the random sequence stays the same with
            // and without --draw.
            if (happens(kDrawOdds) && options.draws) games[turn]->Screenshot();
        }
        for (Tapper& tapper : tappers) tapper.GoHome();
    }
    // The time really spent, including what ran over the limit.
    return {.seconds = elapsed()};
}

}  // namespace
}  // namespace hangars

int main(int argc, char** argv) {
    hangars::Trials trials{.count = 60};
    hangars::Options options;

    CLI::App app("Taps, drags and types at random all over the game, on a virtual clock.");
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", trials.count, "How many runs to make, each on new devices and a new server");
    app.add_option("--seed", trials.firstSeed, "The seed of the first run; each further run takes the next");
    app.add_option("--minutes", options.minutes, "The virtual length of a run")->check(CLI::PositiveNumber);
    auto* draw = app.add_flag("--draw", options.draws, "Also draw a frame now and then, which takes one job");
    app.add_option("--jobs", trials.jobs, "How many runs at once")
        ->check(CLI::PositiveNumber)
        ->excludes(draw);
    CLI11_PARSE(app, argc, argv);
    // Has to follow the parsing, which fills in options.draws. --jobs cannot have been given as
    // well, as it excludes --draw.
    if (options.draws) trials.jobs = 1;

    const auto totals = trials.Run("--runs", [&](std::uint64_t seed) { return TapAway(seed, options); });
    fmt::print("{:.1f} hours of tapping\n{} runs, {} failures\n", totals.seconds / 3600, trials.count,
               totals.failures);
    return totals.failures == 0 ? 0 : 1;
}

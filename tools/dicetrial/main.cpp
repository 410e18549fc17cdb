// Throws the match's own 3D die many times, and checks that it is fair and seldom ends tilted.
#include <array>
#include <atomic>

#include <CLI/CLI.hpp>

#include "game/match/GameBoardController.h"
#include "game/match/dice/Dice3DController.h"
#include "rules/Die.h"
#include "support/Driver.h"
#include "support/Trials.h"

namespace hangars {
namespace {

constexpr std::size_t kThrowsPerRun = 250;
constexpr double kChiSquareLimit = 20.5;  // A fair die exceeds it once in a thousand trials.
constexpr double kTiltedLimit = 0.02;

// How often each face came up; the tilted throws count as face 0.
using Counts = std::array<std::atomic<int>, rules::kDieFaces + 1>;

Trials::Outcome ThrowMany(std::uint64_t seed, Counts& counts) {
    Driver game({.setup = {.seed = seed}});
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    game.UseDice3D(Dice3DType::Shake);
    GameBoardController& match = game.Match();

    Trials::Outcome outcome;
    for (std::size_t i = 0; i < kThrowsPerRun; ++i) {
        match.rolledNumber = 0;
        match.RollDiceNow(/*isCountDownEnded=*/false);
        game.WaitUntil([&] {
            outcome.seconds += game.frameSeconds;
            return match.rolledNumber > 0 || match.canRollDice;
        });
        ++counts[match.rolledNumber];
        match.StopAllRoutines();  // The game does not get to play the roll.
    }
    return outcome;
}

}  // namespace
}  // namespace hangars

int main(int argc, char** argv) {
    using namespace hangars;

    std::size_t throws = 60'000;
    Trials trials;
    CLI::App app("Throws the 3D die and checks that it is fair.");
    app.option_defaults()->always_capture_default();
    app.add_option("--throws", throws, "How many throws, rounded up to whole runs")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", trials.firstSeed, "The seed of the first run; each further run takes the next");
    CLI11_PARSE(app, argc, argv);
    trials.count = (throws + kThrowsPerRun - 1) / kThrowsPerRun;

    Counts counts{};
    const auto totals =
        trials.Run("--throws", [&counts](std::uint64_t seed) { return ThrowMany(seed, counts); });

    const auto thrown = static_cast<double>(trials.count * kThrowsPerRun);
    const double expected = (thrown - counts[0]) / rules::kDieFaces;
    double chiSquare = 0;
    for (int face = 1; face <= rules::kDieFaces; ++face) {
        fmt::print("face {}: {}\n", face, counts[face].load());
        chiSquare += std::pow(counts[face] - expected, 2) / expected;
    }
    const double tilted = counts[0] / thrown;
    fmt::print("{} throws, chi-square {:.2f}, {:.2f}% tilted, {:.2f} s a throw\n", thrown, chiSquare,
               100 * tilted, totals.seconds / thrown);
    return totals.failures == 0 && chiSquare < kChiSquareLimit && tilted < kTiltedLimit ? 0 : 1;
}

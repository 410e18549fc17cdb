/*
 * Plays seeded runs on the calling thread or on several workers that draw run numbers from one
 * shared counter. Each run hands over its outcome through a promise of its own, so the reporting
 * loop can wait for run 0, then 1, whichever ends first.
 */
#include "support/Trials.h"

#include <atomic>
#include <future>
#include <thread>
#include <vector>

#include <fmt/core.h>

namespace hangars {

// hardware_concurrency gives 0 when it cannot tell.
unsigned Trials::CoreCount() { return std::max(1U, std::thread::hardware_concurrency()); }

Trials::Totals Trials::Run(std::string_view countFlag,
                           const std::function<Outcome(std::uint64_t)>& play) const {
    std::vector<std::promise<Outcome>> outcomes(count);
    std::atomic<std::size_t> next = 0;
    const auto playNext = [&] {
        const std::size_t run = next++;
        if (run >= count) return false;
        try {
            outcomes[run].set_value(play(firstSeed + run));
        } catch (const std::exception& error) {
            // An exception that left a worker thread would end the whole program.
            outcomes[run].set_value({.failure = error.what()});
        }
        return true;
    };
    // A single job stays on this thread, which is the only one that may draw.
    std::vector<std::jthread> workers;
    // The workers are declared after all that they use, so they are joined before any of it is
    // destroyed.
    while (jobs > 1 && workers.size() < jobs) {
        workers.emplace_back([&playNext] {
            while (playNext()) continue;
        });
    }

    Totals totals;
    for (std::size_t run = 0; run < count; ++run) {
        if (workers.empty()) playNext();
        const Outcome outcome = outcomes[run].get_future().get();
        totals.seconds += outcome.seconds;
        fmt::print("{}", outcome.trace);
        if (outcome.failure.empty()) continue;
        ++totals.failures;
        fmt::print("failed: {}; replay with {} 1 --seed {}\n", outcome.failure, countFlag, firstSeed + run);
    }
    return totals;
}

}  // namespace hangars

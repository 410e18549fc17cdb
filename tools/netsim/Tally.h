#pragma once

#include <array>
#include <atomic>
#include <string_view>

namespace hangars {

// What is done to the matches, and what comes of it.
enum class Count {
    Delays,
    Stalls,
    Cuts,
    Freezes,
    Kills,
    IdleSpells,
    DrawOffers,
    Resignations,
    Rematches,
    Rejoins,
    BoardsCompared,
    ResultsCompared,
};

// The counts of a whole run, which all its threads add to.
class Tally {
public:
    static constexpr std::array<std::string_view, 12> kNames = {
        "delayed links",  "stalls",      "cut connections", "frozen clients",
        "killed clients", "idle spells", "draw offers",     "resignations",
        "rematches",      "rejoins",     "boards compared", "results compared"};

    void Add(Count count) { ++counts_[static_cast<std::size_t>(count)]; }
    long long operator[](std::size_t index) const { return counts_[index]; }

private:
    std::array<std::atomic<long long>, kNames.size()> counts_{};
};

}  // namespace hangars

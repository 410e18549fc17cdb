#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace hangars {

// Many seeded runs of one kind on every core, as the self-play, network and random-tapping tools make them.
// Run i has the seed firstSeed + i, and whichever core plays it, it is reported in its turn.
struct Trials {
    struct Outcome {
        std::string failure;  // Empty when all went well.
        std::string trace;    // Printed as it is.
        double seconds = 0;   // Of virtual time.
    };
    struct Totals {
        int failures = 0;
        double seconds = 0;
    };

    std::size_t count = 1;
    std::uint64_t firstSeed = 1;
    unsigned jobs = CoreCount();

    static unsigned CoreCount();

    // A failure is printed with the flags that replay it: "<countFlag> 1 --seed S". An exception is one too.
    Totals Run(std::string_view countFlag, const std::function<Outcome(std::uint64_t seed)>& play) const;
};

}  // namespace hangars

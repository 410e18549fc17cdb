#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace hangars::server {

// The server's only source of random numbers. Any thread may ask it.
class Random {
public:
    // Unpredictable numbers from the operating system, fit for secrets.
    Random();
    // The same numbers for the same seed, for simulations.
    explicit Random(std::uint64_t seed);

    // Both ends included.
    int Between(int lowest, int highest);
    std::string Hex(int digits);

private:
    std::uint64_t Next();

    const bool isSeeded_;
    std::atomic<std::uint64_t> state_ = 0;
};

}  // namespace hangars::server

/*
 * Draws 64-bit values from libsodium or, given a seed, from a repeatable sequence, and reduces
 * them to ranges and digits.
 */
#include "server/Random.h"

#include <stdexcept>
#include <string_view>

#include <sodium.h>

namespace hangars::server {

Random::Random() : isSeeded_(false) {
    if (sodium_init() < 0) throw std::runtime_error("the system offers no random numbers");
}

Random::Random(std::uint64_t seed) : isSeeded_(true), state_(seed) {}

int Random::Between(int lowest, int highest) {
    // Counted in 64 bits, so that even the full range of int does not overflow. Between(1, 6)
    // gives a count of 6 and remainders from 0 to 5. The lowest must not exceed the highest, or
    // the count may be zero.
    const auto count = static_cast<std::uint64_t>(std::int64_t{highest} - lowest + 1);
    return static_cast<int>(lowest + static_cast<std::int64_t>(Next() % count));
}

std::string Random::Hex(int digits) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (int i = 0; i < digits; ++i) text += kDigits[Next() % kDigits.size()];
    return text;
}

std::uint64_t Random::Next() {
    std::uint64_t value = 0;
    if (!isSeeded_) {
        randombytes_buf(&value, sizeof value);
        return value;
    }
    // SplitMix64: its state is a plain counter, so threads need no lock.
    value = state_ += 0x9E3779B97F4A7C15;
    // From here on the work is on a local copy, so other threads cannot disturb it.
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EB;
    return value ^ (value >> 31);
}

}  // namespace hangars::server

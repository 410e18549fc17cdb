#pragma once

#include <cstdint>
#include <functional>

namespace hangars {

// The engine's random numbers. The same seed gives the same numbers on every machine.
class Random {
public:
    // Supplies bits that nobody can predict. Without one, as under test, they come from the seed too.
    std::function<std::uint64_t()> secureSource;

    static Random& Get();

    explicit Random(std::uint64_t seed) : state_(seed) {}

    // From low up to but not including high.
    int Range(int low, int high);
    float Range(float low, float high);
    // The same for numbers that guard something, such as a room's password.
    int SecureRange(int low, int high);
    std::uint64_t Bits();

    // Lets a test load the dice: asked first by every whole-number Range, and believed when it answers true.
    std::function<bool(int low, int high, int& result)> rigging;

private:
    std::uint64_t state_;
};

}  // namespace hangars

#include "engine/Random.h"

#include "engine/EngineParts.h"

namespace hangars {
namespace {

// The remainder's bias is below one in 2^32, far less than any game could show.
int Within(int low, int high, std::uint64_t bits) {
    if (high <= low) return low;
    const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low);
    return static_cast<int>(low + static_cast<std::int64_t>(bits % span));
}

}  // namespace

Random& Random::Get() { return CurrentParts().random; }

// SplitMix64.
std::uint64_t Random::Bits() {
    std::uint64_t bits = state_ += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int Random::Range(int low, int high) {
    int rigged = 0;
    return rigging && rigging(low, high, rigged) ? rigged : Within(low, high, Bits());
}

float Random::Range(float low, float high) {
    // The top 24 bits are as many as a float holds exactly.
    return low + (high - low) * (static_cast<float>(Bits() >> 40) / (1 << 24));
}

int Random::SecureRange(int low, int high) {
    return Within(low, high, secureSource ? secureSource() : Bits());
}

}  // namespace hangars

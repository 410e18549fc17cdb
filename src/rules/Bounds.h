#pragma once

#include <algorithm>
#include <cstdint>

// How far the game believes a number that the server sends. A faulty or hostile server can send any int or
// long; within these bounds every sum that the game makes of them stays far inside its type: a balance and
// a pot of three stakes, a count and a purchase, a clock and a lag.
namespace hangars::rules {

// A match's clock, in seconds.
inline constexpr int kMostSeconds = 24 * 60 * 60;
// A balance.
inline constexpr std::int64_t kMostCoins = 1'000'000'000'000'000;
// A base, a minimum, a prize or a grant of coins.
inline constexpr int kMostCoinsAtOnce = 1'000'000'000;
// Base times ratio stays within a balance.
inline constexpr int kMostBetRatio = 1'000'000;
// Items owned, and games won, drawn or lost.
inline constexpr int kMostCount = 100'000'000;

inline int BoundSeconds(int seconds) { return std::clamp(seconds, 0, kMostSeconds); }
inline std::int64_t BoundCoins(std::int64_t coins) { return std::clamp<std::int64_t>(coins, 0, kMostCoins); }
inline int BoundCoinsAtOnce(int coins) { return std::clamp(coins, 0, kMostCoinsAtOnce); }
inline int BoundBetRatio(int ratio) { return std::clamp(ratio, 0, kMostBetRatio); }
inline int BoundCount(int count) { return std::clamp(count, 0, kMostCount); }

}  // namespace hangars::rules

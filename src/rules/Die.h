#pragma once

// The die, as the game and the server both know it.
namespace hangars::rules {

inline constexpr int kDieFaces = 6;
// A six earns another roll, but the third in a row sends the seat's planes home.
inline constexpr int kBonusNumber = 6;
inline constexpr int kSixesAllowed = 2;

}  // namespace hangars::rules

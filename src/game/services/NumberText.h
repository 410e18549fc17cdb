#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers as the player reads them, the same in every locale.
namespace hangars {

// Digits grouped by three: "0", "-1,234,567". Every amount of coins is written so.
std::string FormatThousands(std::int64_t value);

// A change of coins, with its sign: "+0", "+1,000", "-150".
std::string FormatChange(std::int64_t change);

// The share of games won, to a tenth of a percent: "66.7%", "50%", and "0%" before the first game.
std::string FormatWinRate(int wins, int draws, int losses);

// The decimal whole number that is all of the text, blanks around it apart.
std::optional<int> ParseWholeNumber(std::string_view text);

}  // namespace hangars

/*
 * Turns numbers into the text that players read, and typed text back into a number.
 */
#include "game/services/NumberText.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace hangars {

std::string FormatThousands(std::int64_t value) {
    // The magnitude is computed in unsigned arithmetic, because negating the lowest 64-bit value
    // as a signed number would overflow.
    return fmt::format("{}{}", value < 0 ? "-" : "",
                       fmt::group_digits(value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                                   : static_cast<std::uint64_t>(value)));
}

std::string FormatChange(std::int64_t change) { return (change < 0 ? "" : "+") + FormatThousands(change); }

std::string FormatWinRate(int wins, int draws, int losses) {
    const std::int64_t games = std::int64_t{wins} + draws + losses;
    if (wins < 1 || games < 1) return "0%";
    const float perMille = static_cast<float>(wins) / static_cast<float>(games) * 1000.0f;
    // Rounding in thousandths leaves one decimal: 2 wins in 3 games give 666.67, then 667, then
    // "66.7%".
    return fmt::format("{}%", std::nearbyint(perMille) / 10.0f);  // Halves go to the even neighbour.
}

std::optional<int> ParseWholeNumber(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return std::nullopt;
    const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;

    int value = 0;
    const auto result = std::from_chars(text.data() + first, end, value);
    // Characters left over, as in "12a", or a number too large for an int give no value. A leading
    // "+" is refused as well.
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

}  // namespace hangars

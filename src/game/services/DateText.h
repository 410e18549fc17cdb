#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The engine's calendar, and the texts in which dates and times are saved whatever the device's locale.
namespace hangars {

// What a wall clock shows, as seconds since it showed the start of 1970. The difference of two is seconds.
using WallTime = double;

inline constexpr double kSecondsPerDay = 24 * 3600;
inline constexpr WallTime kEarliestTime = -62'135'596'800;  // The start of the year 1.

WallTime LocalNow();
WallTime ServerNow();  // In the server's zone, UTC + 8 h.

// Counts calendar days: two times fall on the same date when their numbers are equal.
std::int64_t DayNumber(WallTime time);

std::string FormatDate(WallTime time);        // "MM/dd/yyyy"
std::string FormatTime(WallTime time);        // "MM/dd/yyyy H:mm:ss"
std::string FormatPaddedTime(WallTime time);  // "MM/dd/yyyy HH:mm:ss"
std::string FormatDuration(int seconds);      // "H:mm:ss"

// Nothing for a text of another form, or for a date that does not exist.
std::optional<WallTime> ParseDate(std::string_view text);
std::optional<WallTime> ParseTime(std::string_view text);  // Padded or not.

}  // namespace hangars

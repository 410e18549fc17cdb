/*
 * Converts between text and times held as seconds since the start of 1970, in which each day has
 * the same length. The time zone is already added to the number, so formatting and parsing know
 * nothing of zones, and only times of the same zone should be compared. Both FormatTime and
 * FormatPaddedTime write text that ParseTime reads back, without the fraction of a second.
 */
#include "game/services/DateText.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/core.h>

#include "engine/Clock.h"
#include "rules/Rewards.h"

namespace hangars {
namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr std::size_t kDateLength = std::string_view("MM/dd/yyyy").size();

// Whether the text has the pattern's shape, in which a "0" stands for any digit.
bool Fits(std::string_view text, std::string_view pattern) {
    return std::equal(text.begin(), text.end(), pattern.begin(), pattern.end(),
                      [](char c, char wanted) { return wanted == '0' ? c >= '0' && c <= '9' : c == wanted; });
}

// Takes digits only; callers check the text with Fits first.
int Number(std::string_view digits) {
    int value = 0;
    for (const char digit : digits) value = value * 10 + (digit - '0');
    return value;
}

// 3725 seconds give "1:02:05" with one hour digit and "01:02:05" with two. Hours do not wrap at a
// day: 90000 seconds give "25:00:00".
std::string FormatClock(int seconds, int hourDigits) {
    return fmt::format("{:0{}}:{:02}:{:02}", seconds / kSecondsPerHour, hourDigits,
                       seconds % kSecondsPerHour / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

std::string FormatWithHourDigits(WallTime time, int hourDigits) {
    const int seconds = static_cast<int>(time - static_cast<double>(DayNumber(time)) * kSecondsPerDay);
    return FormatDate(time) + " " + FormatClock(seconds, hourDigits);
}

}  // namespace

WallTime LocalNow() { return Clock::Get().utcSeconds + Clock::Get().utcOffsetSeconds; }

WallTime ServerNow() { return Clock::Get().utcSeconds + rules::kServerUtcOffsetHours * kSecondsPerHour; }

// Rounds down, not towards zero, so a second before 1970 falls on day -1 and the time within a day
// is never negative.
std::int64_t DayNumber(WallTime time) { return static_cast<std::int64_t>(std::floor(time / kSecondsPerDay)); }

std::string FormatDate(WallTime time) {
    const std::chrono::year_month_day date{std::chrono::sys_days(std::chrono::days(DayNumber(time)))};
    return fmt::format("{:02}/{:02}/{:04}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()});
}

std::string FormatTime(WallTime time) { return FormatWithHourDigits(time, 1); }

std::string FormatPaddedTime(WallTime time) { return FormatWithHourDigits(time, 2); }

std::string FormatDuration(int seconds) { return FormatClock(seconds, 1); }

std::optional<WallTime> ParseDate(std::string_view text) {
    if (!Fits(text, "00/00/0000")) return std::nullopt;
    const std::chrono::year_month_day date =
        std::chrono::year(Number(text.substr(6))) / Number(text.substr(0, 2)) / Number(text.substr(3, 2));
    // The pattern checks only digits and slashes; this turns away dates such as 02/30/2024.
    if (!date.ok()) return std::nullopt;
    return static_cast<double>(std::chrono::sys_days(date).time_since_epoch().count()) * kSecondsPerDay;
}

std::optional<WallTime> ParseTime(std::string_view text) {
    // A text shorter than a date fails here, so the substr below cannot start past its end.
    const std::optional<WallTime> midnight = ParseDate(text.substr(0, kDateLength));
    if (!midnight) return std::nullopt;

    const std::string_view clock = text.substr(kDateLength);
    if (!Fits(clock, " 0:00:00") && !Fits(clock, " 00:00:00")) return std::nullopt;
    const std::size_t colon = clock.find(':');
    // The hour has one or two digits, so its length comes from the colon: in " 9:05:07" that is at
    // 2, which leaves one digit.
    const int hour = Number(clock.substr(1, colon - 1));
    const int minute = Number(clock.substr(colon + 1, 2));
    const int second = Number(clock.substr(colon + 4));
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    // "01/02/1970 1:00:05" gives 86400 + 3600 + 0 + 5 = 90005.
    return *midnight + hour * kSecondsPerHour + minute * kSecondsPerMinute + second;
}

}  // namespace hangars

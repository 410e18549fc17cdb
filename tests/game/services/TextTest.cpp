/*
 * Pins the exact text made from numbers, win rates and times, and which date texts can be read
 * back.
 */
#include <limits>

#include <gtest/gtest.h>

#include "game/services/DateText.h"
#include "game/services/NumberText.h"

namespace hangars {
namespace {

TEST(NumberText, GroupsThousands) {
    EXPECT_EQ(FormatThousands(0), "0");
    EXPECT_EQ(FormatThousands(-999), "-999");
    EXPECT_EQ(FormatThousands(1'234'567), "1,234,567");
    // The magnitude of this value does not fit in the same type, so negating it before grouping
    // would overflow.
    EXPECT_EQ(FormatThousands(std::numeric_limits<std::int64_t>::min()), "-9,223,372,036,854,775,808");
}

TEST(NumberText, WritesAChangeWithItsSign) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "+0"}, {999, "+999"}, {1'350, "+1,350"}, {-150, "-150"}, {-25'000, "-25,000"}};
    for (const auto& [change, text] : cases) EXPECT_EQ(FormatChange(change), text);
}

TEST(NumberText, RoundsAWinRateHalfToEven) {
    EXPECT_EQ(FormatWinRate(0, 0, 0), "0%");
    EXPECT_EQ(FormatWinRate(1, 0, 1), "50%");
    EXPECT_EQ(FormatWinRate(2, 1, 0), "66.7%");
    // 1 of 16 is 6.25 and 3 of 16 is 18.75, both exact ties at one decimal: they go to the even
    // digit, 6.2 and 18.8.
    EXPECT_EQ(FormatWinRate(1, 0, 15), "6.2%");
    EXPECT_EQ(FormatWinRate(3, 0, 13), "18.8%");
}

TEST(DateText, ReadsBackWhatItWrites) {
    constexpr WallTime kLeapDayMorning = 1'709'193'907.6;
    EXPECT_EQ(FormatTime(kLeapDayMorning), "02/29/2024 8:05:07");
    EXPECT_EQ(FormatPaddedTime(kLeapDayMorning), "02/29/2024 08:05:07");
    // The fraction .6 is dropped in writing, so reading back gives the whole second. The hour may
    // have one digit or two.
    EXPECT_EQ(ParseTime("02/29/2024 8:05:07"), 1'709'193'907);
    EXPECT_EQ(ParseTime("02/29/2024 08:05:07"), 1'709'193'907);
    EXPECT_EQ(ParseDate(FormatDate(kEarliestTime)), kEarliestTime);
}

TEST(DateText, RefusesAnyOtherForm) {
    for (const char* text : {"", "2/28/2023", "02/29/2023", "13/01/2023", "01/01/2023 ", "01-01-2023"}) {
        EXPECT_FALSE(ParseDate(text)) << text;
    }
    for (const char* text :
         {"", "01/01/2023", "01/01/2023 24:00:00", "01/01/2023 1:60:00", "01/01/2023 1:1:01"}) {
        EXPECT_FALSE(ParseTime(text)) << text;
    }
}

}  // namespace
}  // namespace hangars

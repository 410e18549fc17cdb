/*
 * Covers how parsed JSON is read: values convert between number and text where they can, and
 * anything missing or of the wrong kind reads as empty or 0.
 */
#include <gtest/gtest.h>

#include "platform/web/Json.h"

namespace hangars::platform {
namespace {

TEST(Json, NumbersAndTextsReadAsEachOther) {
    struct Case {
        std::string value;
        std::string text;
        int number;
        std::int64_t longNumber;
    };
    // Fractions are cut off, 66.7 to 66, and a number too large for the type gives 0.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so Long must not go through one.
    const std::vector<Case> cases = {
        {"26", "26", 26, 26},      {R"("-1")", "-1", -1, -1},
        {"66.7", "66.7", 66, 66},  {"9007199254740993", "9007199254740993", 0, 9007199254740993},
        {"1e300", "1e+300", 0, 0}, {R"("12abc")", "12abc", 0, 0},
        {R"("nan")", "nan", 0, 0}, {"null", "", 0, 0},
        {"[1]", "", 0, 0},
    };
    for (const Case& each : cases) {
        const Json value = Json::Parse(R"({"key":)" + each.value + "}").value()["key"];
        EXPECT_EQ(value.Text(), each.text);
        EXPECT_EQ(value.Int(), each.number) << each.value;
        EXPECT_EQ(value.Long(), each.longNumber) << each.value;
    }
}

TEST(Json, WhatIsMissingOrMalformedDoesNoHarm) {
    for (const char* text : {"", "{", "<html>", "{} x", "\"\xFF\""}) EXPECT_FALSE(Json::Parse(text)) << text;

    const Json list = Json::Parse(R"([{"id":"7"}, 3])").value();
    EXPECT_EQ(list.Items().at(0)["id"].Text(), "7");
    EXPECT_FALSE(list.Has("id"));
    EXPECT_EQ(list.Items().at(1)["a"]["b"].Int(), 0);

    // Parsing or freeing this by recursion could exhaust the stack.
    constexpr std::size_t kDepth = 50'000;
    EXPECT_EQ(Json::Parse(std::string(kDepth, '[') + std::string(kDepth, ']')).value().Text(), "");
}

}  // namespace
}  // namespace hangars::platform

/*
 * Runs FindNicknameFault over a table of names, each with the one fault that should be reported,
 * or None.
 */
#include <gtest/gtest.h>

#include "rules/Nickname.h"

namespace hangars::rules {
namespace {

TEST(Nickname, TheFirstFaultIsFoundInEveryScriptAndEveryDisguise) {
    using enum NicknameFault;
    // A letter may carry three combining marks but not four, and none may come first. Spaces of
    // any width are refused at either end. "sixteen letters_" is 16 characters and too long.
    // Reserved words are found in any case and in full-width letters, yet "Guest2" passes.
    const std::pair<const char*, NicknameFault> cases[] = {
        {"Ann Lee_2", None},        {"飛行員 Ace_15", None},
        {"Tie\u0302\u0301n", None},  // Vietnamese with the marks apart
        {"क्षत्रिय", None},           {"a\u0301\u0302\u0303", None},
        {"Guest2", None},           {"", Empty},
        {"A\nB", InvalidChar},      {"A\u0085B", InvalidChar},
        {"A\u2028B", InvalidChar},  {"A\u2029B", InvalidChar},
        {"A\u202EB", InvalidChar},  {"\u3000\u3000", InvalidChar},
        {"\u00A0", InvalidChar},    {"\u3000Ann", InvalidChar},
        {"Ann\u00A0", InvalidChar}, {" Ann", InvalidChar},
        {"Ann ", InvalidChar},      {"a\u0301\u0302\u0303\u0304", InvalidChar},
        {"\u0301a", InvalidChar},   {"a-b", InvalidChar},
        {"A\xff", InvalidChar},     {"sixteen letters_", TooLong},
        {"guest", Reserved},        {"Guest", Reserved},
        {"GUEST", Reserved},        {"ＧＵＥＳＴ", Reserved},
        {"FUCK", Reserved},
    };
    for (const auto& [name, fault] : cases) EXPECT_EQ(FindNicknameFault(name), fault) << name;
}

}  // namespace
}  // namespace hangars::rules

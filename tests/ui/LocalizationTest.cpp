/*
 * Checks how text tables are parsed, how labels and filled-in places behave, and that the shipped
 * languages agree with each other. The parser is tested on its own, and the other tests first
 * create an EngineDriver for the engine they look things up in.
 */
#include <fstream>
#include <set>

#include <gmock/gmock.h>

#include "support/EngineDriver.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars::ui {
namespace {

using testing::Pair;

TEST(Localization, ReadsKeysAndSkipsTheRest) {
    // Only the first equals sign splits a line, so sum keeps "1 + 1 = 2". Spaces around key and
    // value and the carriage return go, and a written \n becomes a line break. The pairs come
    // sorted by key, not in file order.
    EXPECT_THAT(Localization::Parse("# a = comment\r\n\nsum =  1 + 1 = 2 \r\nstray\nlines=a\\nb"),
                testing::ElementsAre(Pair("lines", "a\nb"), Pair("sum", "1 + 1 = 2")));
}

TEST(Localization, LabelsWithAKeyFollowTheLanguageUntilTheyAreGivenAText) {
    EngineDriver game;
    Label label;
    label.SetKey("cancel");
    EXPECT_EQ(label.Text(), "Cancel");

    EXPECT_TRUE(Localization::Get().SetLanguage("ZH-CN"));
    // A refused name leaves the language before it in force.
    EXPECT_FALSE(Localization::Get().SetLanguage("../ZH-HK"));
    EXPECT_EQ(label.Text(), "取消");

    label.SetText("Ada");
    Localization::Get().SetLanguage("EN-US");
    EXPECT_EQ(label.Text(), "Ada");
}

TEST(Localization, AMissingKeyIsLoggedOnceAndValuesAreNotSearchedForPlaces) {
    EngineDriver game;
    game.ExpectError("{1} beat {0}{2}");
    // A missing key serves as its own text. Places are filled in one pass, so the {1} that came in
    // as a value is not replaced by 7, and {2}, which has no value, stays.
    EXPECT_EQ(Localize("{1} beat {0}{2}", "{1}", 7), "7 beat {1}{2}");
    Localize("{1} beat {0}{2}");
    EXPECT_EQ(game.log.size(), 1);
}

TEST(Localization, EveryLanguageHasEveryKeyOnceWithTheSamePlaces) {
    const EngineDriver game;
    const auto keysAndPlaces = [](std::string_view language) {
        std::set<std::string> found;
        std::ifstream file(Engine::Current().AssetFolder() + "/text/" + std::string(language) + ".txt");
        for (std::string line; std::getline(file, line);) {
            // Parsed line by line, so that a key that stands twice is met twice.
            for (const auto& [key, text] : Localization::Parse(line)) {
                EXPECT_TRUE(found.insert(key).second) << key << " stands twice in " << language;
                for (const std::string place : {"{0}", "{1}", "{2}", "{3}"}) {
                    // Key and place are stored as one string, such as "greet{0}", so a translation
                    // that drops a place differs from the English set.
                    if (text.find(place) != std::string::npos) found.insert(key + place);
                }
            }
        }
        return found;
    };
    const std::set<std::string> english = keysAndPlaces("EN-US");
    // A file that cannot be opened gives an empty set, and empty sets would match each other.
    EXPECT_TRUE(english.contains("ok"));
    EXPECT_THAT(keysAndPlaces("ZH-HK"), testing::ContainerEq(english));
    EXPECT_THAT(keysAndPlaces("ZH-CN"), testing::ContainerEq(english));
}

}  // namespace
}  // namespace hangars::ui

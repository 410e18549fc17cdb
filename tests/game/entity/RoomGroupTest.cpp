/*
 * Checks how a RoomGroup reads its text of fields split by # and writes it back. Reading picks the
 * name for the given language, and writing puts that name into all three name slots, so a saved
 * group reads the same in another language.
 */
#include <gtest/gtest.h>

#include "game/entity/RoomGroup.h"

namespace hangars {
namespace {

TEST(RoomGroup, ReadsAGroupStringOrFallsBackToTheDefaults) {
    constexpr const char* kDefaults = "0#####0#0##T#1";
    // With 489 letters the text is 5 + 489 + 18 = 512 characters long, the most that is accepted.
    // One more gives the defaults.
    const std::string longName = "3#G3#" + std::string(489, 'n') + "#sc#tc#500#100#R#F";
    const std::string tooLongName = "3#G3#" + std::string(490, 'n') + "#sc#tc#500#100#R#F";
    const std::string longSaved = "3#G3#" + std::string(489, 'n') + "#" + std::string(489, 'n') + "#" +
                                  std::string(489, 'n') + "#500#100#R#F#2";
    // The ninth field counts as T unless it is F, and the tenth as 2 unless it is a number. Fewer
    // than nine fields, or a missing, unreadable or overflowing number before them, give the
    // defaults for the whole group.
    const struct {
        std::string text;
        const char* language;
        std::string saved;
    } cases[] = {
        {longName, "EN-US", longSaved},
        {tooLongName, "EN-US", kDefaults},
        {"3#G3#en#sc#tc#500#100#R#F", "EN-US", "3#G3#en#en#en#500#100#R#F#2"},
        {"3#G3#en#sc#tc#500#100#N#f#x", "ZH-CN", "3#G3#sc#sc#sc#500#100#N#T#2"},
        {"3#G3#en#sc#tc#500#100#N##4", "ZH-HK", "3#G3#tc#tc#tc#500#100#N#T#4"},
        {"", "EN-US", kDefaults},
        {"3#G3#en#sc#tc#500#100#N", "EN-US", kDefaults},
        {"x#G3#en#sc#tc#500#100#N#T", "EN-US", kDefaults},
        {"3#G3#en#sc#tc##100#N#T", "EN-US", kDefaults},
        {"3#G3#en#sc#tc#500#99999999999#N#T", "EN-US", kDefaults},
    };
    for (const auto& c : cases) EXPECT_EQ(RoomGroup(c.text, c.language).ToSaveString(), c.saved) << c.text;
}

TEST(RoomGroup, KeepsItsKindAcrossARejoin) {
    const RoomGroup friends(RoomGroup::ForFriends(4).ToSaveString(), "ZH-HK");
    EXPECT_EQ(friends.roomGroupType, "FD");
    EXPECT_EQ(friends.playerRequired, 4);
    EXPECT_FALSE(friends.IsRatioZone());

    const RoomGroup ratio(RoomGroup("3#G3#en#sc#tc#500#100#R#T", "EN-US").ToSaveString(), "ZH-HK");
    EXPECT_TRUE(ratio.IsRatioZone());
    EXPECT_EQ(ratio.coinsRequired, 500);
    EXPECT_EQ(ratio.coinsBase, 100);
}

}  // namespace
}  // namespace hangars

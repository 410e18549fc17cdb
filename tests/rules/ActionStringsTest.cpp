/*
 * Pins down the compact strings for game actions, in which most fields are single digits at fixed
 * places. Reports lead to the server's relayed form, which also names the next seat, so the two
 * have separate parsers and one form is refused by the other's where the length gives it away.
 */
#include <gtest/gtest.h>

#include "rules/ActionStrings.h"

namespace hangars::rules {
namespace {

TEST(ActionStrings, ARollsBetRunsUpToTheNextSeat) {
    // The bet has no fixed width. Of the "121" after N the last digit is the next seat, 1, and the
    // rest is the bet, 12.
    const RollActionString roll = RollActionString::ParseRelay("r06N121").value();

    EXPECT_EQ(roll.seat, 0);
    EXPECT_EQ(roll.number, 6);
    EXPECT_FALSE(roll.isThirdSix);
    EXPECT_EQ(roll.bet, 12);
    EXPECT_EQ(roll.nextSeat, 1);
}

TEST(ActionStrings, EachKindIsWrittenAsTheProtocolHasIt) {
    const std::vector<SeatState> states = {{0, E_PlayerState::Playing},
                                           {1, E_PlayerState::Resigned},
                                           {2, E_PlayerState::Won},
                                           {3, E_PlayerState::AutoExit}};

    EXPECT_EQ((RollActionString{2, 4, false, 0, 3}.ToRelay()), "r24N03");
    EXPECT_EQ((MoveActionString{1, 6, 3, true, 1}.ToRelay()), "p163Y01");
    EXPECT_EQ(EndActionString::ToReport(0, {0, 1}), "x0101");
    // States follow as pairs of seat and state digit: 00, 11, 24 and 32 here, so Won is written as
    // 4 and AutoExit as 2.
    EXPECT_EQ((EndActionString{2, EndReason::Disconnected, 2, states}.ToRelay()), "x222d00112432");
    EXPECT_EQ((ResignActionString{1, 0}.ToReport()), "s10");
    EXPECT_EQ((Resign4XActionString{1, 2, states}.ToRelay()), "S1200112432");
    // The extra pair 99 names no seat and is dropped without failing the string.
    EXPECT_EQ(EndActionString::ParseRelay("x222d0011243299")->states, states);
    EXPECT_EQ(Resign4XActionString::ParseRelay("S1200112432")->states, states);
    // The pairs are 00, 17, 24 and 32. Seat 1 is left out because 7 is no state, and the single 9
    // at the end is ignored.
    EXPECT_EQ(Resign4XActionString::ParseRelay("S12001724329")->states,
              (std::vector<SeatState>{states[0], states[2], states[3]}))
        << "a state that no seat can be in";
}

TEST(ActionStrings, AnEndIsReadLeniently) {
    const struct {
        const char* text;
        EndReason reason;
        // After the x come seat, reason and winner. An unreadable reason counts as Normal and an
        // unreadable winner as seat 0.
        int winner;
    } cases[] = {{"x1210", EndReason::Disconnected, 1},
                 {"x0010", EndReason::Normal, 1},
                 {"x0?10", EndReason::Normal, 1},
                 {"x07?0", EndReason::NoMovement, 0}};
    for (const auto& each : cases) {
        const EndActionString end = EndActionString::ParseRelay(each.text).value();
        EXPECT_EQ(end.reason, each.reason) << each.text;
        EXPECT_EQ(end.winner, each.winner) << each.text;
        EXPECT_TRUE(end.states.empty());
    }
}

TEST(ActionStrings, ShortOrGarbledStringsAreRefused) {
    // "r24N0" is too short for a relay: its 0 is taken as the next seat, which leaves no bet.
    for (const char* text : {"", "r24N0", "rx4N03", "r24N-13"})
        EXPECT_FALSE(RollActionString::ParseRelay(text)) << text;
    for (const char* text : {"r24N", "r24N00", "r24n0", "p24N0", "r24N1x", "r24N99999999999"}) {
        EXPECT_FALSE(RollActionString::ParseReport(text)) << text;
    }
    for (const char* text : {"p241N", "p241N1", "p241N00", "p24xN0"}) {
        EXPECT_FALSE(MoveActionString::ParseReport(text)) << text;
    }
    EXPECT_FALSE(MoveActionString::ParseRelay("p241N0"));
    EXPECT_FALSE(EndActionString::ParseRelay("x121"));
    EXPECT_FALSE(ResignActionString::ParseRelay("s1"));
    EXPECT_FALSE(Resign4XActionString::ParseRelay("S1"));
}

}  // namespace
}  // namespace hangars::rules

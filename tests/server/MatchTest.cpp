#include <functional>

#include <gmock/gmock.h>

#include "server/Server.h"
#include "server/support/Table.h"

namespace hangars::server {
namespace {

using net::Object;

TEST(MatchStart, EachStepWaitsForTheOneBefore) {
    Table table;
    table.Gather(2, Table::kGroup);

    table.Report(0, "ga.ro", "r02N0");
    table[1].Send("in.sg");
    table.Pass();
    EXPECT_FALSE(table[0].Take("ro"));
    EXPECT_FALSE(table[0].Take("sg"));

    table[0].Send("in.sg");
    table[0].Send("in.cs");
    table.Pass();
    EXPECT_EQ(table[1].Take("sg"), Object().PutInt("pi", 0));
    EXPECT_FALSE(table[0].Take("cs"));

    table[1].Send("in.cs");
    table[1].Send("in.pb");
    table.Pass(kMinute);
    EXPECT_TRUE(table[0].Take("cs"));
    EXPECT_FALSE(table[0].Take("pb"));
}

TEST(MatchStart, ALeaveAComplaintOrSilenceClosesTheRoomWithoutAResult) {
    const std::function<void(Table&)> cases[] = {
        [](Table& table) { table[1].client->LeaveRoom(); },
        [](Table& table) { table.Cut(1); },
        [](Table& table) { table[1].Send("in.pb"); },
        [](Table& table) { table.Pass(10 * kSecond); },
    };
    for (const auto& happen : cases) {
        Table table;
        table.Gather(2, Table::kGroup);
        table[0].Send("in.sg");
        table[0].Send("in.cs");
        table.Pass();

        happen(table);
        table.Pass();

        EXPECT_TRUE(table[0].Take("pb"));
        EXPECT_FALSE(table[0].client->IsInRoom());
        EXPECT_EQ(table.server.GetServer().RoomCount(), 0);
        EXPECT_EQ(table.AccountOf(0).record, Record{});
    }
}

TEST(MatchTurns, TheServerNamesTheNextSeatAndCorrectsTheFlags) {
    Table table;
    table.Start(2);

    table.Report(0, "ga.ro", "r03N0");
    table.Report(1, "ga.ro", "r14Y0");
    table.Report(1, "ga.ps", "p140Y0");
    for (int sixes = 0; sixes < 2; ++sixes) {
        table.Report(0, "ga.ro", "r06N0");
        table.Report(0, "ga.ps", "p060N0");
    }
    table.Report(0, "ga.ro", "r06N0");

    EXPECT_EQ(table[1].TakeActions(),
              (Actions{"r03N01", "r14N01", "p140N00", "r06N00", "p060Y00", "r06N00", "p060Y00", "r06Y01"}));
    EXPECT_EQ(table[1].Take("ro"), Object().PutString("as", "r03N01").PutInt("tp", 2).PutInt("ai", 1));
    EXPECT_FALSE(table.GetMatch().Board().PlanesOf(0)[0].hasTakenOff);
}

TEST(MatchTurns, NoCheatChangesAnything) {
    const struct {
        const char* what;
        int sender;
        const char* command;
        const char* action;
        Object params;
    } cheats[] = {
        {"a roll out of turn", 1, "ga.ro", "r16N0"},
        {"a move for a seat that needs no help", 1, "ga.ps", "p030N0"},
        {"a second roll", 0, "ga.ro", "r06N0"},
        {"another number than was rolled", 0, "ga.ps", "p060Y0"},
        {"a take-off on a three", 0, "ga.ps", "p031N0"},
        {"a fifth plane", 0, "ga.ps", "p034N0"},
        {"a stale report", 0, "ga.ps", "p030N0", Object().PutInt("ai", 0)},
        {"a report without its id", 0, "ga.ps", "p030N0", Object().PutBool("ai", true)},
        {"a false end", 0, "ga.ge", "x0101", Object().PutIntArray("fp", {0, 1})},
        {"the opponent's resignation", 0, "ga.rs", "s10"},
        {"resigning as the winner", 0, "ga.rs", "s00"},
        {"a forced draw", 0, "ga.dy", "", Object().PutBool("rp", true).PutInt("si", 1)},
        {"an item that does not exist", 0, "ga.thi", "", Object().PutInt("it", 4).PutInt("ti", 2)},
        {"a purchase of one", 0, "ga.bti", "", Object().PutInt("it", -1)},
        {"starting again", 0, "in.sg", "", Object().PutInt("rb", 1'000'000)},
        {"calling the match off", 0, "in.pb", ""},
        {"a stranger's move", 2, "ga.ps", "p030N0"},
        {"a stranger's resignation", 2, "ga.rs", "s01"},
    };
    Table table;
    table.Start(2);
    table.AddPlayer();
    table.Report(0, "ga.ro", "r02N0");
    table.Report(0, "ga.ps", "p020N0");
    table.Report(1, "ga.ro", "r11N0");
    table.Report(0, "ga.ro", "r03N0");
    const rules::MatchBoard board = table.GetMatch().Board();
    const Account account = table.AccountOf(0);
    table[1].events.clear();

    for (auto cheat : cheats) {
        if (!cheat.params.ContainsKey("ai")) cheat.params.PutInt("ai", table[0].actionId);
        table[cheat.sender].client->SendExtensionRequest(cheat.command,
                                                         cheat.params.PutString("as", cheat.action),
                                                         table[0].client->LastJoinedRoom().get());
        table.Pass();

        ASSERT_TRUE(table[1].events.empty()) << cheat.what;
        ASSERT_EQ(table.GetMatch().Board(), board) << cheat.what;
        ASSERT_EQ(table.AccountOf(0), account) << cheat.what;
    }
    table.Report(0, "ga.ps", "p030N0");
    EXPECT_TRUE(table[1].Take("ps"));
}

TEST(MatchTurns, ARepeatedReportIsRelayedOnce) {
    Table table;
    table.Start(2);

    table[0].Report("ga.ro", "r01N0");
    table.Report(0, "ga.ro", "r01N0");
    table.Report(1, "ga.ro", "r11N0");
    table.Report(0, "ga.ro", "r01N0", Object().PutInt("ai", -1));

    EXPECT_EQ(table[0].TakeActions(), (Actions{"r01N01", "r11N00"}));
}

TEST(MatchBets, EachSenderMultipliesTheRatioOnceByItsRoll) {
    Table table;
    table.Start(2, Table::kRatioGroup);

    for (const char* roll : {"r00N0", "r07N0", "r03N4"}) table.Report(0, "ga.ro", roll);
    table.Report(0, "ga.ro", "r03N3", Object().PutInt("br", 30));
    table.Report(0, "ga.ro", "r03N3", Object().PutInt("br", 3));
    table.Report(1, "ga.ro", "r15N5");
    table.Report(1, "ga.ro", "r15N15");
    table.Report(0, "ga.ro", "r03N45");
    table.Report(0, "ga.rs", "s01");

    EXPECT_EQ(table[0].TakeActions(), (Actions{"r03N31", "r15N150", "s01"}));
    EXPECT_EQ(table.Winnings(0), -3000);
    EXPECT_EQ(table.Winnings(1), 2700);
}

TEST(MatchBets, ThereAreNoneOutsideARatioZone) {
    Table table;
    table.Start(2);

    table.Report(0, "ga.ro", "r03N3");

    EXPECT_FALSE(table[0].Take("ro"));
}

TEST(MatchEnd, TheWinnersReportIsEchoedOnceItsCoinsAreStored) {
    Table table;
    table.Start(2);
    const int winner = table.PlayUntilASeatFinishes();
    const int loser = 1 - winner;
    const std::string report = rules::EndActionString::ToReport(winner, {winner, loser});
    table[loser].TakeActions();

    table.Report(loser, "ga.ge", rules::EndActionString::ToReport(loser, {loser, winner}));
    EXPECT_EQ(table.Winnings(winner), 0);
    table[winner].Report("ga.ge", report);
    table.Report(winner, "ga.ge", report);
    table.Report(winner, "ga.rs", rules::ResignActionString{winner, loser}.ToReport());

    EXPECT_EQ(table[loser].TakeActions(), Actions{report});
    EXPECT_EQ(table.Winnings(winner), 90);
    EXPECT_EQ(table.Winnings(loser), -100);
    EXPECT_EQ(table.AccountOf(winner).record, Record{.wins = 1});
    EXPECT_EQ(table.AccountOf(loser).record, Record{.losses = 1});
}

TEST(MatchEnd, TheServerReportsItForAWinnerWhoIsAwayOrSilent) {
    for (bool isAway : {true, false}) {
        Table table;
        table.Start(2);
        const int winner = table.PlayUntilASeatFinishes();

        if (isAway) table.Cut(winner);
        table.Pass(isAway ? 0 : 15 * kSecond);

        EXPECT_EQ(table[1 - winner].Take("ge").value().GetString("as"), winner == 0 ? "x0101" : "x1110");
        EXPECT_EQ(table.Winnings(winner), 90);
    }
}

TEST(MatchEnd, AResignationIsTakenWhateverItsId) {
    Table table;
    table.Start(2);

    table.Report(1, "ga.rs", "s10", Object().PutInt("ai", 99));

    EXPECT_EQ(table[0].TakeActions(), Actions{"s10"});
    EXPECT_EQ(table.Winnings(0), 90);
}

TEST(MatchEnd, ADrawTakesTheOpponentsYesToAnOpenOffer) {
    Table table;
    table.Start(2);
    const auto say = [&table](int seat, const char* command, bool yes = false) {
        table[seat].Send(command, Object().PutBool("rp", yes).PutInt("si", 1 - seat));
        table.Pass();
    };

    say(0, "ga.dr");
    say(0, "ga.dy", true);
    say(1, "ga.dy", false);
    say(1, "ga.dy", true);
    EXPECT_EQ(table[1].Take("dr"), Object().PutInt("si", 0));
    EXPECT_EQ(table[0].Take("dy"), Object().PutInt("si", 1).PutBool("rp", false));
    EXPECT_FALSE(table[0].Take("dy"));

    say(0, "ga.dr");
    table.Pass(kMinute);
    say(1, "ga.dy", true);
    EXPECT_EQ(table[0].Take("dy"), Object().PutInt("si", 1).PutBool("rp", false)) << "the offer has lapsed";

    say(0, "ga.dr");
    say(1, "ga.dy", true);
    EXPECT_EQ(table[0].Take("dy"), Object().PutInt("si", 1).PutBool("rp", true));
    for (int seat : {0, 1}) {
        EXPECT_EQ(table.Winnings(seat), -100);
        EXPECT_EQ(table.AccountOf(seat).record, Record{.draws = 1});
    }
}

TEST(MatchEnd, AMatchThatIsLostWithTheServerMovesNoCoins) {
    Table table;
    table.Start(2);

    table.server.Start();
    table.Pass(5 * kMinute);

    EXPECT_FALSE(table[0].client->IsConnected());
    EXPECT_EQ(table.Winnings(0), 0);
}

TEST(FourPlayers, AResignationTakesThePlanesOffAndRestartsTheTurn) {
    Table table;
    table.Start(4);
    for (int sixes = 0; sixes < 2; ++sixes) {
        table.Report(0, "ga.ro", "r06N0");
        if (sixes == 0) table.Report(0, "ga.ps", "p060Y0");
    }
    table[3].TakeActions();

    table.Report(1, "ga.rs", "S1");
    table.Report(0, "ga.ro", "r06N0");
    table.Report(0, "ga.rs", "S0");
    table.Report(2, "ga.ro", "r21N0");
    table.Report(3, "ga.ro", "r31N0");
    table.Report(2, "ga.rs", "S2");

    EXPECT_EQ(table[3].TakeActions(), (Actions{"S1000112030", "r06N00", "S0201112030", "r21N03", "r31N02",
                                               "S2301112130", "x323d01112134"}));
    EXPECT_EQ(table[1].TakeActions().back(), "S1000112030") << "a seat that is out hears no more";
    EXPECT_FALSE(table.GetMatch().Board().PlanesOf(0)[0].hasTakenOff);
    EXPECT_EQ(table.AccountOf(3).record, Record{.wins = 1});
    EXPECT_EQ(table.AccountOf(1).record, Record{.losses = 1});
}

TEST(FourPlayers, TwoOfThemCannotAgreeOnADrawForAll) {
    Table table;
    table.Start(4);

    table[0].Send("ga.dr");
    table.Pass();
    table[1].Send("ga.dy", Object().PutBool("rp", true));
    table.Pass();

    EXPECT_FALSE(table[2].Take("dy"));
    EXPECT_EQ(table.AccountOf(2).record, Record{});
}

TEST(MatchTalk, TheServerSaysWhoSpoke) {
    Table table;
    table.Start(2);

    table[1].Send("ga.sst", Object().PutString("mg", "hello").PutInt("si", 0).PutInt("ai", 1));
    table[1].Send("ga.se", Object().PutString("em", "smile").PutInt("si", 0));
    table.Report(1, "ga.rs", "s10");
    table[1].Send("ga.pgw", Object().PutInt("si", 0).PutInt("sfi", 12345));
    table.Pass();

    EXPECT_EQ(table[0].Take("sst"), Object().PutInt("si", 1).PutString("mg", "hello"));
    EXPECT_EQ(table[0].Take("se"), Object().PutInt("si", 1).PutString("em", "smile"));
    for (int seat : {0, 1}) {
        EXPECT_EQ(table[seat].Take("pgw"),
                  Object().PutInt("si", 1).PutInt("sfi", table[1].client->MySelf()->id));
    }
}

// The player who invites has already left for a room of its own when it sends the room's password.
TEST(MatchTalk, AWishToPlayAgainLetsTheTwoOpponentsTalkPrivatelyForAWhile) {
    Table table;
    table.Start(2);
    ScriptedPlayer& stranger = table.AddPlayer();
    const auto tell = [&table](ScriptedPlayer& from, ScriptedPlayer& to) {
        from.client->SendPrivateMessage("pgr", to.client->MySelf()->id, Object().PutInt("ri", 9));
        table.Pass();
        return to.Take(net::EventType::PrivateMessage).has_value();
    };
    table.Report(1, "ga.rs", "s10");
    table[0].Send("ga.pgw");
    table[1].CreateRoom("R_again", table.kGroup, 2, "pa1");
    table.Pass();
    EXPECT_TRUE(tell(table[1], table[0]));
    EXPECT_TRUE(tell(table[0], table[1]));
    EXPECT_FALSE(tell(stranger, table[0]));

    table.Pass(2 * kMinute);
    EXPECT_FALSE(tell(table[1], table[0]));
}

TEST(MatchTalk, ADeclinedWishToPlayAgainEndsTheTalk) {
    Table table;
    table.Start(2);
    table.Report(1, "ga.rs", "s10");
    table[0].Send("ga.pgw");
    table[1].Send("ga.pgx");
    table[1].CreateRoom("R_again", table.kGroup, 2, "pa1");
    table.Pass();

    table[1].client->SendPrivateMessage("pgr", table[0].client->MySelf()->id, Object().PutInt("ri", 9));
    table.Pass();
    EXPECT_FALSE(table[0].Take(net::EventType::PrivateMessage));
}

TEST(MatchTalk, ItemsAreThrownOnlyWhenOwnedAndBoughtOnlyAboveTheGroupsMinimum) {
    Table table;
    table.Start(2, Table::kRatioGroup);
    const auto countRelays = [&table](const std::string& code, int requests) {
        for (int i = 0; i < requests; ++i)
            table[0].Send("ga." + code, Object().PutInt("it", 1).PutInt("ti", 2));
        table.Pass();
        int relays = 0;
        while (table[1].Take(code)) ++relays;
        return relays;
    };

    EXPECT_EQ(countRelays("thi", 5), 3);
    EXPECT_EQ(countRelays("bti", 5), 4);
    EXPECT_EQ(table.Winnings(0), -1000);
    std::vector<Object> answers;
    while (const auto answer = table[0].Take("bti")) answers.push_back(*answer);
    EXPECT_THAT(answers, testing::Contains(Object().PutInt("si", 0)).Times(1)) << "the refusal, to the buyer";
    EXPECT_EQ(answers.size(), 5U);
    EXPECT_EQ(countRelays("thi", 25), 20);

    table.Report(0, "ga.rs", "s01");
    EXPECT_EQ(countRelays("bti", 1), 1) << "the game has counted a purchase that the ending overtook";
    EXPECT_EQ(table.Winnings(0), -1450);
}

}  // namespace
}  // namespace hangars::server

#include <functional>

#include <gmock/gmock.h>

#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/support/Table.h"
#include "support/ActionWords.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using net::Object;

TEST(MatchStart, EachStepWaitsForTheOneBefore) {
    Table table;
    table.Gather(2, Table::kGroup);

    table.Report(0, GameCommand(ServerConstants::ROLLED), "r02N0");
    table[1].Send(InitCommand(ServerConstants::START_GAME));
    table.Pass();
    EXPECT_FALSE(table[0].Take(ServerConstants::ROLLED));
    EXPECT_FALSE(table[0].Take(ServerConstants::START_GAME));

    table[0].Send(InitCommand(ServerConstants::START_GAME));
    table[0].Send(InitCommand(ServerConstants::CAN_START_GAME));
    table.Pass();
    EXPECT_EQ(table[1].Take(ServerConstants::START_GAME), Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
    EXPECT_FALSE(table[0].Take(ServerConstants::CAN_START_GAME));

    table[1].Send(InitCommand(ServerConstants::CAN_START_GAME));
    table[1].Send(InitCommand(ServerConstants::PLAYER_LEFT_BEFORE_START));
    table.Pass(kMinute);
    EXPECT_TRUE(table[0].Take(ServerConstants::CAN_START_GAME));
    EXPECT_FALSE(table[0].Take(ServerConstants::PLAYER_LEFT_BEFORE_START));
}

TEST(MatchStart, ALeaveAComplaintOrSilenceClosesTheRoomWithoutAResult) {
    const std::function<void(Table&)> cases[] = {
        [](Table& table) { table[1].client->LeaveRoom(); },
        [](Table& table) { table.Cut(1); },
        [](Table& table) { table[1].Send(InitCommand(ServerConstants::PLAYER_LEFT_BEFORE_START)); },
        [](Table& table) { table.Pass(10 * kSecond); },
    };
    for (const auto& happen : cases) {
        Table table;
        table.Gather(2, Table::kGroup);
        table[0].Send(InitCommand(ServerConstants::START_GAME));
        table[0].Send(InitCommand(ServerConstants::CAN_START_GAME));
        table.Pass();

        happen(table);
        table.Pass();

        EXPECT_TRUE(table[0].Take(ServerConstants::PLAYER_LEFT_BEFORE_START));
        EXPECT_FALSE(table[0].client->IsInRoom());
        EXPECT_EQ(table.server.GetServer().RoomCount(), 0);
        EXPECT_EQ(table.AccountOf(0).record, Record{});
    }
}

TEST(MatchTurns, TheServerNamesTheNextSeatAndCorrectsTheFlags) {
    Table table;
    table.Start(2);

    table.Report(0, GameCommand(ServerConstants::ROLLED), "r03N0");
    table.Report(1, GameCommand(ServerConstants::ROLLED), "r14Y0");
    table.Report(1, GameCommand(ServerConstants::PLANE_SELECTED), "p140Y0");
    for (int sixes = 0; sixes < 2; ++sixes) {
        table.Report(0, GameCommand(ServerConstants::ROLLED), "r06N0");
        table.Report(0, GameCommand(ServerConstants::PLANE_SELECTED), "p060N0");
    }
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r06N0");

    EXPECT_EQ(table[1].TakeActions(),
              (Actions{"r03N01", "r14N01", "p140N00", "r06N00", "p060Y00", "r06N00", "p060Y00", "r06Y01"}));
    EXPECT_EQ(table[1].Take(ServerConstants::ROLLED), Object()
                                                          .PutString(ServerKeys::kActionString, "r03N01")
                                                          .PutInt(ServerConstants::TIME_PASSED, 2)
                                                          .PutInt(ServerKeys::kActionId, 1));
    EXPECT_FALSE(table.GetMatch().Board().PlanesOf(0)[0].hasTakenOff);
}

TEST(MatchTurns, NoCheatChangesAnything) {
    const struct {
        const char* what;
        int sender;
        std::string command;
        const char* action;
        Object params;
    } cheats[] = {
        {"a roll out of turn", 1, GameCommand(ServerConstants::ROLLED), "r16N0"},
        {"a move for a seat that needs no help", 1, GameCommand(ServerConstants::PLANE_SELECTED), "p030N0"},
        {"a second roll", 0, GameCommand(ServerConstants::ROLLED), "r06N0"},
        {"another number than was rolled", 0, GameCommand(ServerConstants::PLANE_SELECTED), "p060Y0"},
        {"a take-off on a three", 0, GameCommand(ServerConstants::PLANE_SELECTED), "p031N0"},
        {"a fifth plane", 0, GameCommand(ServerConstants::PLANE_SELECTED), "p034N0"},
        {"a stale report", 0, GameCommand(ServerConstants::PLANE_SELECTED), "p030N0",
         Object().PutInt(ServerKeys::kActionId, 0)},
        {"a report without its id", 0, GameCommand(ServerConstants::PLANE_SELECTED), "p030N0",
         Object().PutBool(ServerKeys::kActionId, true)},
        {"a false end", 0, GameCommand(ServerConstants::GAME_ENDED), "x0101",
         Object().PutIntArray(ServerKeys::kFinishedPlayers, {0, 1})},
        {"the opponent's resignation", 0, GameCommand(ServerConstants::RESIGN), "s10"},
        {"resigning as the winner", 0, GameCommand(ServerConstants::RESIGN), "s00"},
        {"a forced draw", 0, GameCommand(ServerConstants::DRAW_REPLY), "",
         Object().PutBool(ServerKeys::kIsDrawAccepted, true).PutInt(ServerConstants::SENDER_INDEX, 1)},
        {"an item that does not exist", 0, GameCommand(ServerConstants::THROW_ITEM), "",
         Object().PutInt(ServerKeys::kItemType, 4).PutInt(ServerKeys::kTargetIndex, 2)},
        {"a purchase of one", 0, GameCommand(ServerConstants::BUY_THROW_ITEM), "",
         Object().PutInt(ServerKeys::kItemType, -1)},
        {"starting again", 0, InitCommand(ServerConstants::START_GAME), "",
         Object().PutInt(ServerKeys::kRoomGroupBase, 1'000'000)},
        {"calling the match off", 0, InitCommand(ServerConstants::PLAYER_LEFT_BEFORE_START), ""},
        {"a stranger's move", 2, GameCommand(ServerConstants::PLANE_SELECTED), "p030N0"},
        {"a stranger's resignation", 2, GameCommand(ServerConstants::RESIGN), "s01"},
    };
    Table table;
    table.Start(2);
    table.AddPlayer();
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r02N0");
    table.Report(0, GameCommand(ServerConstants::PLANE_SELECTED), "p020N0");
    table.Report(1, GameCommand(ServerConstants::ROLLED), "r11N0");
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r03N0");
    const rules::MatchBoard board = table.GetMatch().Board();
    const Account account = table.AccountOf(0);
    table[1].events.clear();

    for (auto cheat : cheats) {
        if (!cheat.params.ContainsKey(ServerKeys::kActionId))
            cheat.params.PutInt(ServerKeys::kActionId, table[0].actionId);
        table[cheat.sender].client->SendExtensionRequest(
            cheat.command, cheat.params.PutString(ServerKeys::kActionString, cheat.action),
            table[0].client->LastJoinedRoom().get());
        table.Pass();

        ASSERT_TRUE(table[1].events.empty()) << cheat.what;
        ASSERT_EQ(table.GetMatch().Board(), board) << cheat.what;
        ASSERT_EQ(table.AccountOf(0), account) << cheat.what;
    }
    table.Report(0, GameCommand(ServerConstants::PLANE_SELECTED), "p030N0");
    EXPECT_TRUE(table[1].Take(ServerConstants::PLANE_SELECTED));
}

TEST(MatchTurns, ARepeatedReportIsRelayedOnce) {
    Table table;
    table.Start(2);

    table[0].Report(GameCommand(ServerConstants::ROLLED), "r01N0");
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r01N0");
    table.Report(1, GameCommand(ServerConstants::ROLLED), "r11N0");
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r01N0",
                 Object().PutInt(ServerKeys::kActionId, -1));

    EXPECT_EQ(table[0].TakeActions(), (Actions{"r01N01", "r11N00"}));
}

TEST(MatchBets, EachSenderMultipliesTheRatioOnceByItsRoll) {
    Table table;
    table.Start(2, Table::kRatioGroup);

    for (const char* roll : {"r00N0", "r07N0", "r03N4"})
        table.Report(0, GameCommand(ServerConstants::ROLLED), roll);
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r03N3", Object().PutInt(ServerKeys::kBet, 30));
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r03N3", Object().PutInt(ServerKeys::kBet, 3));
    table.Report(1, GameCommand(ServerConstants::ROLLED), "r15N5");
    table.Report(1, GameCommand(ServerConstants::ROLLED), "r15N15");
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r03N45");
    table.Report(0, GameCommand(ServerConstants::RESIGN), "s01");

    EXPECT_EQ(table[0].TakeActions(), (Actions{"r03N31", "r15N150", "s01"}));
    EXPECT_EQ(table.Winnings(0), -3000);
    EXPECT_EQ(table.Winnings(1), 2700);
}

TEST(MatchBets, ThereAreNoneOutsideARatioZone) {
    Table table;
    table.Start(2);

    table.Report(0, GameCommand(ServerConstants::ROLLED), "r03N3");

    EXPECT_FALSE(table[0].Take(ServerConstants::ROLLED));
}

TEST(MatchEnd, TheWinnersReportIsEchoedOnceItsCoinsAreStored) {
    Table table;
    table.Start(2);
    const int winner = table.PlayUntilASeatFinishes();
    const int loser = 1 - winner;
    const std::string report = rules::EndActionString::ToReport(winner, {winner, loser});
    table[loser].TakeActions();

    table.Report(loser, GameCommand(ServerConstants::GAME_ENDED),
                 rules::EndActionString::ToReport(loser, {loser, winner}));
    EXPECT_EQ(table.Winnings(winner), 0);
    table[winner].Report(GameCommand(ServerConstants::GAME_ENDED), report);
    table.Report(winner, GameCommand(ServerConstants::GAME_ENDED), report);
    table.Report(winner, GameCommand(ServerConstants::RESIGN),
                 rules::ResignActionString{winner, loser}.ToReport());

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

        EXPECT_EQ(
            table[1 - winner].Take(ServerConstants::GAME_ENDED).value().GetString(ServerKeys::kActionString),
            winner == 0 ? "x0101" : "x1110");
        EXPECT_EQ(table.Winnings(winner), 90);
    }
}

TEST(MatchEnd, AResignationIsTakenWhateverItsId) {
    Table table;
    table.Start(2);

    table.Report(1, GameCommand(ServerConstants::RESIGN), "s10", Object().PutInt(ServerKeys::kActionId, 99));

    EXPECT_EQ(table[0].TakeActions(), Actions{"s10"});
    EXPECT_EQ(table.Winnings(0), 90);
}

TEST(MatchEnd, ADrawTakesTheOpponentsYesToAnOpenOffer) {
    Table table;
    table.Start(2);
    const auto say = [&table](int seat, std::string_view command, bool yes = false) {
        table[seat].Send(command, Object()
                                      .PutBool(ServerKeys::kIsDrawAccepted, yes)
                                      .PutInt(ServerConstants::SENDER_INDEX, 1 - seat));
        table.Pass();
    };

    say(0, GameCommand(ServerConstants::DRAW_REQUEST));
    say(0, GameCommand(ServerConstants::DRAW_REPLY), true);
    say(1, GameCommand(ServerConstants::DRAW_REPLY), false);
    say(1, GameCommand(ServerConstants::DRAW_REPLY), true);
    EXPECT_EQ(table[1].Take(ServerConstants::DRAW_REQUEST),
              Object().PutInt(ServerConstants::SENDER_INDEX, 0));
    EXPECT_EQ(table[0].Take(ServerConstants::DRAW_REPLY),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutBool(ServerKeys::kIsDrawAccepted, false));
    EXPECT_FALSE(table[0].Take(ServerConstants::DRAW_REPLY));

    say(0, GameCommand(ServerConstants::DRAW_REQUEST));
    table.Pass(kMinute);
    say(1, GameCommand(ServerConstants::DRAW_REPLY), true);
    EXPECT_EQ(table[0].Take(ServerConstants::DRAW_REPLY),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutBool(ServerKeys::kIsDrawAccepted, false))
        << "the offer has lapsed";

    say(0, GameCommand(ServerConstants::DRAW_REQUEST));
    say(1, GameCommand(ServerConstants::DRAW_REPLY), true);
    EXPECT_EQ(table[0].Take(ServerConstants::DRAW_REPLY),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutBool(ServerKeys::kIsDrawAccepted, true));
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
        table.Report(0, GameCommand(ServerConstants::ROLLED), "r06N0");
        if (sixes == 0) table.Report(0, GameCommand(ServerConstants::PLANE_SELECTED), "p060Y0");
    }
    table[3].TakeActions();

    table.Report(1, GameCommand(ServerConstants::RESIGN), "S1");
    table.Report(0, GameCommand(ServerConstants::ROLLED), "r06N0");
    table.Report(0, GameCommand(ServerConstants::RESIGN), "S0");
    table.Report(2, GameCommand(ServerConstants::ROLLED), "r21N0");
    table.Report(3, GameCommand(ServerConstants::ROLLED), "r31N0");
    table.Report(2, GameCommand(ServerConstants::RESIGN), "S2");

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

    table[0].Send(GameCommand(ServerConstants::DRAW_REQUEST));
    table.Pass();
    table[1].Send(GameCommand(ServerConstants::DRAW_REPLY),
                  Object().PutBool(ServerKeys::kIsDrawAccepted, true));
    table.Pass();

    EXPECT_FALSE(table[2].Take(ServerConstants::DRAW_REPLY));
    EXPECT_EQ(table.AccountOf(2).record, Record{});
}

TEST(MatchTalk, TheServerSaysWhoSpoke) {
    Table table;
    table.Start(2);

    table[1].Send(GameCommand(ServerConstants::SEND_SENTENCE), Object()
                                                                   .PutString(ServerKeys::kMessage, "hello")
                                                                   .PutInt(ServerConstants::SENDER_INDEX, 0)
                                                                   .PutInt(ServerKeys::kActionId, 1));
    table[1].Send(GameCommand(ServerConstants::SEND_EMOTION),
                  Object().PutString(ServerKeys::kEmotion, "smile").PutInt(ServerConstants::SENDER_INDEX, 0));
    table.Report(1, GameCommand(ServerConstants::RESIGN), "s10");
    table[1].Send(GameCommand(ServerConstants::PLAYAGAIN_WANT),
                  Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutInt(ServerKeys::kSenderUserId, 12345));
    table.Pass();

    EXPECT_EQ(table[0].Take(ServerConstants::SEND_SENTENCE),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutString(ServerKeys::kMessage, "hello"));
    EXPECT_EQ(table[0].Take(ServerConstants::SEND_EMOTION),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutString(ServerKeys::kEmotion, "smile"));
    for (int seat : {0, 1}) {
        EXPECT_EQ(table[seat].Take(ServerConstants::PLAYAGAIN_WANT),
                  Object()
                      .PutInt(ServerConstants::SENDER_INDEX, 1)
                      .PutInt(ServerKeys::kSenderUserId, table[1].client->MySelf()->id));
    }
}

// The player who invites has already left for a room of its own when it sends the room's password.
TEST(MatchTalk, AWishToPlayAgainLetsTheTwoOpponentsTalkPrivatelyForAWhile) {
    Table table;
    table.Start(2);
    ScriptedPlayer& stranger = table.AddPlayer();
    const auto tell = [&table](ScriptedPlayer& from, ScriptedPlayer& to) {
        from.client->SendPrivateMessage(ServerConstants::PLAYAGAIN_ROOM, to.client->MySelf()->id,
                                        Object().PutInt(ServerKeys::kRoomId, 9));
        table.Pass();
        return to.Take(net::EventType::PrivateMessage).has_value();
    };
    table.Report(1, GameCommand(ServerConstants::RESIGN), "s10");
    table[0].Send(GameCommand(ServerConstants::PLAYAGAIN_WANT));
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
    table.Report(1, GameCommand(ServerConstants::RESIGN), "s10");
    table[0].Send(GameCommand(ServerConstants::PLAYAGAIN_WANT));
    table[1].Send(GameCommand(ServerConstants::PLAYAGAIN_EXIT));
    table[1].CreateRoom("R_again", table.kGroup, 2, "pa1");
    table.Pass();

    table[1].client->SendPrivateMessage(ServerConstants::PLAYAGAIN_ROOM, table[0].client->MySelf()->id,
                                        Object().PutInt(ServerKeys::kRoomId, 9));
    table.Pass();
    EXPECT_FALSE(table[0].Take(net::EventType::PrivateMessage));
}

TEST(MatchTalk, ItemsAreThrownOnlyWhenOwnedAndBoughtOnlyAboveTheGroupsMinimum) {
    Table table;
    table.Start(2, Table::kRatioGroup);
    const auto countRelays = [&table](const std::string& code, int requests) {
        for (int i = 0; i < requests; ++i)
            table[0].Send("ga." + code,
                          Object().PutInt(ServerKeys::kItemType, 1).PutInt(ServerKeys::kTargetIndex, 2));
        table.Pass();
        int relays = 0;
        while (table[1].Take(code)) ++relays;
        return relays;
    };

    EXPECT_EQ(countRelays(ServerConstants::THROW_ITEM, 5), 3);
    EXPECT_EQ(countRelays(ServerConstants::BUY_THROW_ITEM, 5), 4);
    EXPECT_EQ(table.Winnings(0), -1000);
    std::vector<Object> answers;
    while (const auto answer = table[0].Take(ServerConstants::BUY_THROW_ITEM)) answers.push_back(*answer);
    EXPECT_THAT(answers, testing::Contains(Object().PutInt(ServerConstants::SENDER_INDEX, 0)).Times(1))
        << "the refusal, to the buyer";
    EXPECT_EQ(answers.size(), 5U);
    EXPECT_EQ(countRelays(ServerConstants::THROW_ITEM, 25), 20);

    table.Report(0, GameCommand(ServerConstants::RESIGN), "s01");
    EXPECT_EQ(countRelays(ServerConstants::BUY_THROW_ITEM, 1), 1)
        << "the game has counted a purchase that the ending overtook";
    EXPECT_EQ(table.Winnings(0), -1450);
}

}  // namespace
}  // namespace hangars::server

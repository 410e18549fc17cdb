/*
 * Plays whole matches against an in-process server and checks that it, not the clients, decides
 * turns, bets, results and coins. Gather or Start seats the players; Roll, Move, Report and Send
 * then pass on what a client would say, and the tests compare the relays the other seats get, the
 * match's board and the accounts. Steps must come in playing order, because the server drops a
 * report from the wrong seat or with a stale id. Taking an event or the actions uses them up, so
 * many tests empty a seat's queue before the step they are about.
 */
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

    // The match has not started, so this roll reaches nobody; nor does a start from seat 1, since
    // only seat 0's counts.
    table.Roll(0, 2);
    table[1].Send(InitCommand(ServerConstants::START_GAME));
    table.Pass();
    EXPECT_FALSE(table[0].Take(ServerConstants::ROLLED));
    EXPECT_FALSE(table[0].Take(ServerConstants::START_GAME));

    // Seat 0 sends both steps at once. The start goes through to seat 1, but the second step is
    // held until seat 1 has sent it too.
    table[0].Send(InitCommand(ServerConstants::START_GAME));
    table[0].Send(InitCommand(ServerConstants::CAN_START_GAME));
    table.Pass();
    EXPECT_EQ(table[1].Take(ServerConstants::START_GAME), Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
    EXPECT_FALSE(table[0].Take(ServerConstants::CAN_START_GAME));

    table[1].Send(InitCommand(ServerConstants::CAN_START_GAME));
    // Comes after seat 1's own last step, so the match is on and can no longer be called off this
    // way.
    table[1].Send(InitCommand(ServerConstants::PLAYER_LEFT_BEFORE_START));
    // A minute is well past the ten seconds of silence that close an unstarted room, so this also
    // shows that the start has ended that wait.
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
        // Every case closes its room, so each needs a table of its own.
        Table table;
        table.Gather(2, Table::kGroup);
        // Seat 0 has done all its steps, and the room now waits for seat 1 alone, which then
        // leaves, drops out, complains or stays silent.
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

    // Seat 0 has no plane out and a 3 does not let one take off, so the turn goes straight to seat
    // 1.
    table.Roll(0, 3);
    table.Report(1, GameCommand(ServerConstants::ROLLED), "r14Y0");
    // Seat 1 claims another roll for a 4. The relay drops the claim and names seat 0 as next.
    table.Report(1, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(1, 4, 0, /*earnsRoll=*/true));
    // Two sixes are moved and earn another roll each. The third one ends the turn: its relay names
    // seat 1, and the plane that the first six brought out is back in its hangar.
    for (int sixes = 0; sixes < 2; ++sixes) {
        table.Roll(0, 6);
        table.Move(0, 6, 0);
    }
    table.Roll(0, 6);

    EXPECT_EQ(table[1].TakeActions(),
              (Actions{RollRelay(0, 3, 1), RollRelay(1, 4, 1), MoveRelay(1, 4, 0, 0), RollRelay(0, 6, 0),
                       MoveRelay(0, 6, 0, 0, /*earnsRoll=*/true), RollRelay(0, 6, 0),
                       MoveRelay(0, 6, 0, 0, /*earnsRoll=*/true), ThirdSixRelay(0, 1)}));
    // The first roll can still be taken as a whole event after TakeActions, and it carries id 1,
    // the first of the match.
    EXPECT_EQ(table[1].Take(ServerConstants::ROLLED),
              Object()
                  .PutString(ServerKeys::kActionString, RollRelay(0, 3, 1))
                  .PutInt(ServerConstants::TIME_PASSED, 2)
                  .PutInt(ServerKeys::kActionId, 1));
    EXPECT_FALSE(table.GetMatch().Board().PlanesOf(0)[0].hasTakenOff);
}

TEST(MatchTurns, NoCheatChangesAnything) {
    const struct {
        const char* what;
        int sender;
        std::string command;
        std::string action;
        Object params;
    } cheats[] = {
        {"a roll out of turn", 1, GameCommand(ServerConstants::ROLLED), RollReport(1, 6)},
        {"a move for a seat that needs no help", 1, GameCommand(ServerConstants::PLANE_SELECTED),
         MoveReport(0, 3, 0)},
        {"a second roll", 0, GameCommand(ServerConstants::ROLLED), RollReport(0, 6)},
        {"another number than was rolled", 0, GameCommand(ServerConstants::PLANE_SELECTED),
         MoveReport(0, 6, 0, /*earnsRoll=*/true)},
        {"a take-off on a three", 0, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 3, 1)},
        {"a fifth plane", 0, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 3, 4)},
        {"a stale report", 0, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 3, 0),
         Object().PutInt(ServerKeys::kActionId, 0)},
        {"a report without its id", 0, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 3, 0),
         Object().PutBool(ServerKeys::kActionId, true)},
        {"a false end", 0, GameCommand(ServerConstants::GAME_ENDED), EndReport(0, {0, 1}),
         Object().PutIntArray(ServerKeys::kFinishedPlayers, {0, 1})},
        {"the opponent's resignation", 0, GameCommand(ServerConstants::RESIGN), Resignation(1, 0)},
        {"resigning as the winner", 0, GameCommand(ServerConstants::RESIGN), Resignation(0, 0)},
        {"a forced draw", 0, GameCommand(ServerConstants::DRAW_REPLY), "",
         Object().PutBool(ServerKeys::kIsDrawAccepted, true).PutInt(ServerConstants::SENDER_INDEX, 1)},
        {"an item that does not exist", 0, GameCommand(ServerConstants::THROW_ITEM), "",
         Object().PutInt(ServerKeys::kItemType, 4).PutInt(ServerKeys::kTargetIndex, 2)},
        {"a purchase of one", 0, GameCommand(ServerConstants::BUY_THROW_ITEM), "",
         Object().PutInt(ServerKeys::kItemType, -1)},
        {"starting again", 0, InitCommand(ServerConstants::START_GAME), "",
         Object().PutInt(ServerKeys::kRoomGroupBase, 1'000'000)},
        {"calling the match off", 0, InitCommand(ServerConstants::PLAYER_LEFT_BEFORE_START), ""},
        {"a stranger's move", 2, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 3, 0)},
        {"a stranger's resignation", 2, GameCommand(ServerConstants::RESIGN), Resignation(0, 1)},
    };
    // Brings seat 0 to the middle of a turn: the 2 lets plane 0 take off, seat 1's 1 lets nothing
    // out, and seat 0's 3 now waits for its move. Moving plane 0 by 3 is the honest report that
    // the cheats bend.
    Table table;
    table.Start(2);
    // Becomes table[2], the stranger of the last cases, who is connected but has no seat in the
    // match.
    table.AddPlayer();
    table.Roll(0, 2);
    table.Move(0, 2, 0);
    table.Roll(1, 1);
    table.Roll(0, 3);
    const rules::MatchBoard board = table.GetMatch().Board();
    const Account account = table.AccountOf(0);
    table[1].events.clear();

    for (auto cheat : cheats) {
        // Fills in the current id unless the case brings its own, so that a cheat is turned down
        // for its own fault and not for a stale id. The case with a bool under that key keeps it,
        // as the key is there.
        if (!cheat.params.ContainsKey(ServerKeys::kActionId))
            cheat.params.PutInt(ServerKeys::kActionId, table[0].actionId);
        // The room is seat 0's for every sender, so even the stranger names the right match.
        table[cheat.sender].client->SendExtensionRequest(
            cheat.command, cheat.params.PutString(ServerKeys::kActionString, cheat.action),
            table[0].client->LastJoinedRoom().get());
        table.Pass();

        // Stops at the first cheat that gets through, since the later cases rely on the same
        // untouched position.
        ASSERT_TRUE(table[1].events.empty()) << cheat.what;
        ASSERT_EQ(table.GetMatch().Board(), board) << cheat.what;
        ASSERT_EQ(table.AccountOf(0), account) << cheat.what;
    }
    // The honest move still goes through, so the cheats were refused in a live match and did not
    // use up seat 0's turn or id.
    table.Move(0, 3, 0);
    EXPECT_TRUE(table[1].Take(ServerConstants::PLANE_SELECTED));
}

TEST(MatchTurns, ARepeatedReportIsRelayedOnce) {
    Table table;
    table.Start(2);

    // The same roll goes out again on the next line, and seat 1 must hear of it once only.
    table[0].Report(GameCommand(ServerConstants::ROLLED), RollReport(0, 1));
    table.Roll(0, 1);
    table.Roll(1, 1);
    // It is seat 0's turn again and a 1 is a valid roll, so only the id of -1 keeps this one out.
    table.Roll(0, 1, Object().PutInt(ServerKeys::kActionId, -1));

    EXPECT_EQ(table[0].TakeActions(), (Actions{RollRelay(0, 1, 1), RollRelay(1, 1, 0)}));
}

// The bets that the clients report are never taken: without the first one, a 3 and a 5 would pay 1,000.
TEST(MatchBets, EachSeatsFirstRollMultipliesTheRatioWhateverTheClientsBet) {
    Table table;
    table.Start(2, Table::kRatioGroup);

    // Numbers outside 1 to 6 are dropped without a relay and leave seat 0's first roll still to
    // come.
    for (const std::string& roll : {RollReport(0, 0), RollReport(0, 7)})
        table.Report(0, GameCommand(ServerConstants::ROLLED), roll);
    // The ratio starts at 1. Seat 0's 3 makes it 3 and seat 1's 5 makes it 15, whatever bets of 0
    // and 5 are claimed.
    table.Report(0, GameCommand(ServerConstants::ROLLED), RollReport(0, 3, 0));
    table.Report(1, GameCommand(ServerConstants::ROLLED), RollReport(1, 5, 5),
                 Object().PutInt(ServerKeys::kBet, 5));
    // Seat 0's second roll no longer multiplies: the relay has no bet, and the claimed 45 is
    // ignored.
    table.Report(0, GameCommand(ServerConstants::ROLLED), RollReport(0, 3, 45),
                 Object().PutInt(ServerKeys::kBet, 45));
    table.Report(1, GameCommand(ServerConstants::RESIGN), Resignation(1, 0));

    EXPECT_EQ(table[0].TakeActions(), (Actions{RollRelay(0, 3, 1, 3), RollRelay(1, 5, 0, 15),
                                               RollRelay(0, 3, 1), Resignation(1, 0)}));
    EXPECT_EQ(table.GetMatch().BetRatio(), 15);
    // The loser pays the group's 200 times 15, which is 3,000; the winner gets that less a tenth,
    // 2,700.
    EXPECT_EQ(table.Winnings(1), -3000);
    EXPECT_EQ(table.Winnings(0), 2700);
}

TEST(MatchBets, AHelpedSeatsFirstRollIsTheServersThrowAndCounts) {
    Table table;
    table.Start(2, Table::kRatioGroup);
    table.Roll(0, 3);
    table[1].client->LeaveRoom();
    table.Pass(7 * kSecond);

    // Seat 0 may roll for the absent seat, but the server throws the number itself, so neither the
    // 6 nor the bet of 18 has to come back. A throw of 4, for example, has to give a bet of 3 * 4
    // = 12.
    table.Report(0, GameCommand(ServerConstants::ROLLED), RollReport(1, 6, 18));

    const Actions actions = table[0].TakeActions();
    // Has to hold before back() is called, which is undefined on an empty list.
    ASSERT_EQ(actions.size(), 2U);
    const auto relay = rules::RollActionString::ParseRelay(actions.back());
    ASSERT_TRUE(relay && relay->seat == 1);
    EXPECT_EQ(relay->bet, 3 * relay->number);
    EXPECT_EQ(table.GetMatch().BetRatio(), relay->bet);
}

TEST(MatchBets, ThereAreNoneOutsideARatioZone) {
    Table table;
    table.Start(2);

    // The bet of 3 that comes with the roll is left out of the relay, and the ratio stays at 1.
    table.Report(0, GameCommand(ServerConstants::ROLLED), RollReport(0, 3, 3));

    EXPECT_EQ(table[0].TakeActions(), Actions{RollRelay(0, 3, 1)});
    EXPECT_EQ(table.GetMatch().BetRatio(), 1);
}

TEST(MatchEnd, TheWinnersReportIsEchoedOnceItsCoinsAreStored) {
    Table table;
    table.Start(2);
    // Either seat may win, so everything below is put in terms of winner and loser.
    const int winner = table.PlayUntilASeatFinishes();
    const int loser = 1 - winner;
    const std::string report = rules::EndActionString::ToReport(winner, {winner, loser});
    // Throws away the relays of the play so far, so that the echoed report is the only action left
    // to compare.
    table[loser].TakeActions();

    // The loser names itself the winner first. No coins move, and the match stays open for the
    // true report.
    table.Report(loser, GameCommand(ServerConstants::GAME_ENDED),
                 rules::EndActionString::ToReport(loser, {loser, winner}));
    EXPECT_EQ(table.Winnings(winner), 0);
    table[winner].Report(GameCommand(ServerConstants::GAME_ENDED), report);
    // Neither the repeated report nor the winner's resignation after it may be relayed or settled
    // again: there is one echo, one payment of 90 (the stake of 100 less a tenth) and one win.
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
        // The server does not wait for a winner who is cut off, but gives one who is connected 15
        // seconds to report.
        table.Pass(isAway ? 0 : 15 * kSecond);

        EXPECT_EQ(
            table[1 - winner].Take(ServerConstants::GAME_ENDED).value().GetString(ServerKeys::kActionString),
            winner == 0 ? EndRelay(0, rules::EndReason::Normal, 0)
                        : EndRelay(1, rules::EndReason::Normal, 1));
        EXPECT_EQ(table.Winnings(winner), 90);
    }
}

TEST(MatchEnd, AResignationIsTakenWhateverItsId) {
    Table table;
    table.Start(2);

    // Seat 1 resigns out of turn and with an id that is not the current one. A roll or a move
    // would be dropped for either.
    table.Report(1, GameCommand(ServerConstants::RESIGN), Resignation(1, 0),
                 Object().PutInt(ServerKeys::kActionId, 99));

    EXPECT_EQ(table[0].TakeActions(), Actions{Resignation(1, 0)});
    EXPECT_EQ(table.Winnings(0), 90);
}

TEST(MatchEnd, ADrawTakesTheOpponentsYesToAnOpenOffer) {
    Table table;
    table.Start(2);
    // Each message claims to come from the other seat, so the sender in a relay can be right only
    // if the server fills it in.
    const auto say = [&table](int seat, std::string_view command, bool yes = false) {
        table[seat].Send(command, Object()
                                      .PutBool(ServerKeys::kIsDrawAccepted, yes)
                                      .PutInt(ServerConstants::SENDER_INDEX, 1 - seat));
        table.Pass();
    };

    say(0, GameCommand(ServerConstants::DRAW_REQUEST));
    // Seat 0 cannot accept its own offer. Seat 1's no then closes it, which leaves the yes that
    // follows with nothing to accept.
    say(0, GameCommand(ServerConstants::DRAW_REPLY), true);
    say(1, GameCommand(ServerConstants::DRAW_REPLY), false);
    say(1, GameCommand(ServerConstants::DRAW_REPLY), true);
    EXPECT_EQ(table[1].Take(ServerConstants::DRAW_REQUEST),
              Object().PutInt(ServerConstants::SENDER_INDEX, 0));
    EXPECT_EQ(table[0].Take(ServerConstants::DRAW_REPLY),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutBool(ServerKeys::kIsDrawAccepted, false));
    EXPECT_FALSE(table[0].Take(ServerConstants::DRAW_REPLY));

    // An offer that nobody answers in time lapses, and both players hear so; the answer is too late then.
    while (table[1].Take(ServerConstants::DRAW_REPLY)) {
    }
    say(0, GameCommand(ServerConstants::DRAW_REQUEST));
    // Together the two waits put the lapse between 29 and 31 seconds after the offer.
    table.Pass(29 * kSecond);
    for (int seat : {0, 1}) EXPECT_FALSE(table[seat].Take(ServerConstants::DRAW_REPLY));
    table.Pass(2 * kSecond);
    for (int seat : {0, 1}) {
        // Both seats are told the same: seat 1, which owed the answer, is named as the sender, and
        // the end reason tells a lapse from a spoken no.
        EXPECT_EQ(table[seat].Take(ServerConstants::DRAW_REPLY),
                  Object()
                      .PutInt(ServerConstants::SENDER_INDEX, 1)
                      .PutBool(ServerKeys::kIsDrawAccepted, false)
                      .PutInt(ServerKeys::kDrawOfferEnd, static_cast<int>(rules::DrawOfferEnd::Lapsed)));
    }
    say(1, GameCommand(ServerConstants::DRAW_REPLY), true);
    EXPECT_FALSE(table[0].Take(ServerConstants::DRAW_REPLY));

    say(0, GameCommand(ServerConstants::DRAW_REQUEST));
    say(1, GameCommand(ServerConstants::DRAW_REPLY), true);
    EXPECT_EQ(table[0].Take(ServerConstants::DRAW_REPLY),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutBool(ServerKeys::kIsDrawAccepted, true));
    for (int seat : {0, 1}) {
        // A draw is not free: each player loses the stake of 100, and nobody is paid.
        EXPECT_EQ(table.Winnings(seat), -100);
        EXPECT_EQ(table.AccountOf(seat).record, Record{.draws = 1});
    }
}

TEST(MatchEnd, AMatchThatIsLostWithTheServerMovesNoCoins) {
    Table table;
    table.Start(2);

    // Starting the server again loses the running match. The five minutes leave time for a late
    // settlement, which must not come.
    table.server.Start();
    table.Pass(5 * kMinute);

    EXPECT_FALSE(table[0].client->IsConnected());
    EXPECT_EQ(table.Winnings(0), 0);
}

TEST(FourPlayers, AResignationTakesThePlanesOffAndRestartsTheTurn) {
    Table table;
    table.Start(4);
    for (int sixes = 0; sixes < 2; ++sixes) {
        table.Roll(0, 6);
        // The second six is left unmoved on purpose, so the resignation below comes while seat 0
        // still owes a move.
        if (sixes == 0)
            table.Report(0, GameCommand(ServerConstants::PLANE_SELECTED),
                         MoveReport(0, 6, 0, /*earnsRoll=*/true));
    }
    table[3].TakeActions();

    table.Report(1, GameCommand(ServerConstants::RESIGN), Resign4XReport(1));
    // Seat 1's resignation has restarted seat 0's turn, so seat 0 rolls instead of moving. This is
    // its third six in a row, yet it is relayed as an ordinary roll, because the count has started
    // over.
    table.Roll(0, 6);
    table.Report(0, GameCommand(ServerConstants::RESIGN), Resign4XReport(0));
    // With seats 0 and 1 out, the turn passes from 2 to 3 and back to 2. Once seat 2 resigns, seat
    // 3 is the last one left, and the end follows in the same step.
    table.Roll(2, 1);
    table.Roll(3, 1);
    table.Report(2, GameCommand(ServerConstants::RESIGN), Resign4XReport(2));

    EXPECT_EQ(table[3].TakeActions(),
              (Actions{"S1000112030", RollRelay(0, 6, 0), "S0201112030", RollRelay(2, 1, 3),
                       RollRelay(3, 1, 2), "S2301112130", "x323d01112134"}));
    EXPECT_EQ(table[1].TakeActions().back(), "S1000112030") << "a seat that is out hears no more";
    // The first six had brought this plane out; resigning took it off the board.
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

    // Looks at seat 2, which took no part: it hears of no answer, and its record shows no result.
    EXPECT_FALSE(table[2].Take(ServerConstants::DRAW_REPLY));
    EXPECT_EQ(table.AccountOf(2).record, Record{});
}

TEST(MatchTalk, TheServerSaysWhoSpoke) {
    Table table;
    table.Start(2);

    // Seat 1 names seat 0 as the speaker in everything it sends. The relays are compared whole, so
    // they must name seat 1 and must not pass on extras such as the action id.
    table[1].Send(GameCommand(ServerConstants::SEND_SENTENCE), Object()
                                                                   .PutString(ServerKeys::kMessage, "hello")
                                                                   .PutInt(ServerConstants::SENDER_INDEX, 0)
                                                                   .PutInt(ServerKeys::kActionId, 1));
    table[1].Send(GameCommand(ServerConstants::SEND_EMOTION),
                  Object().PutString(ServerKeys::kEmotion, "smile").PutInt(ServerConstants::SENDER_INDEX, 0));
    // Ends the match, so that the wish to play again comes after a result.
    table.Report(1, GameCommand(ServerConstants::RESIGN), Resignation(1, 0));
    table[1].Send(GameCommand(ServerConstants::PLAYAGAIN_WANT),
                  Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutInt(ServerKeys::kSenderUserId, 12345));
    table.Pass();

    EXPECT_EQ(table[0].Take(ServerConstants::SEND_SENTENCE),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutString(ServerKeys::kMessage, "hello"));
    EXPECT_EQ(table[0].Take(ServerConstants::SEND_EMOTION),
              Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutString(ServerKeys::kEmotion, "smile"));
    // The wish goes to both seats, its sender included, with the user id that the server knows and
    // not the 12345 that was sent.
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
    // Tells whether a private message arrives. Taking it empties the queue, so an earlier message
    // cannot pass for a later one.
    const auto tell = [&table](ScriptedPlayer& from, ScriptedPlayer& to) {
        from.client->SendPrivateMessage(ServerConstants::PLAYAGAIN_ROOM, to.client->MySelf()->id,
                                        Object().PutInt(ServerKeys::kRoomId, 9));
        table.Pass();
        return to.Take(net::EventType::PrivateMessage).has_value();
    };
    table.Report(1, GameCommand(ServerConstants::RESIGN), Resignation(1, 0));
    table[0].Send(GameCommand(ServerConstants::PLAYAGAIN_WANT));
    // Seat 1 moves to a room of its own, so the right to talk has to outlast sharing a room. It
    // holds both ways, but not for a stranger.
    table[1].CreateRoom("R_again", table.kGroup, 2, "pa1");
    table.Pass();
    EXPECT_TRUE(tell(table[1], table[0]));
    EXPECT_TRUE(tell(table[0], table[1]));
    EXPECT_FALSE(tell(stranger, table[0]));

    // By now the permission has run out, and the message that got through before is held back.
    table.Pass(2 * kMinute);
    EXPECT_FALSE(tell(table[1], table[0]));
}

TEST(MatchTalk, ADeclinedWishToPlayAgainEndsTheTalk) {
    Table table;
    table.Start(2);
    table.Report(1, GameCommand(ServerConstants::RESIGN), Resignation(1, 0));
    table[0].Send(GameCommand(ServerConstants::PLAYAGAIN_WANT));
    // The only step that differs from the test before: seat 1 declines, and its message is then
    // held back at once, not after a while.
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
    // Sends that many requests in one pass and returns how many of them seat 1 got to see.
    const auto countRelays = [&table](const std::string& code, int requests) {
        for (int i = 0; i < requests; ++i)
            table[0].Send("ga." + code,
                          Object().PutInt(ServerKeys::kItemType, 1).PutInt(ServerKeys::kTargetIndex, 2));
        table.Pass();
        int relays = 0;
        while (table[1].Take(code)) ++relays;
        return relays;
    };

    // A player starts with three of the item, so two of the five throws find none left.
    EXPECT_EQ(countRelays(ServerConstants::THROW_ITEM, 5), 3);
    // Four purchases at 250 each make the 1,000 spent. The fifth would go against the group's
    // minimum and is refused.
    EXPECT_EQ(countRelays(ServerConstants::BUY_THROW_ITEM, 5), 4);
    EXPECT_EQ(table.Winnings(0), -1000);
    // The buyer gets an answer to all five requests; the refusal carries nothing but the sender's
    // index.
    std::vector<Object> answers;
    while (const auto answer = table[0].Take(ServerConstants::BUY_THROW_ITEM)) answers.push_back(*answer);
    EXPECT_THAT(answers, testing::Contains(Object().PutInt(ServerConstants::SENDER_INDEX, 0)).Times(1))
        << "the refusal, to the buyer";
    EXPECT_EQ(answers.size(), 5U);
    // Each purchase brought five items, so four of them allow 20 throws out of 25.
    EXPECT_EQ(countRelays(ServerConstants::THROW_ITEM, 25), 20);

    table.Report(0, GameCommand(ServerConstants::RESIGN), Resignation(0, 1));
    // Refused before the match ended, a purchase now goes through although seat 0 has fewer coins.
    // The total is 1,000 for the first four, 200 for the lost stake at a ratio of 1 and 250 for
    // this one: 1,450.
    EXPECT_EQ(countRelays(ServerConstants::BUY_THROW_ITEM, 1), 1)
        << "the game has counted a purchase that the ending overtook";
    EXPECT_EQ(table.Winnings(0), -1450);
}

}  // namespace
}  // namespace hangars::server

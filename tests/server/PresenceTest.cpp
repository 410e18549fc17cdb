/*
 * Plays matches at a scripted table and checks what becomes of a seat whose player is gone, silent
 * or idle. A test empties a seat or leaves it quiet, lets time go by with Pass, and compares the
 * events and relayed actions that reached the clients with the expected ones. Take uses up the
 * event it returns, so a second Take of the same kind asks for a later one. The outcome hangs on
 * elapsed time, so moving a Pass or adding a request between two steps can change what a test
 * proves.
 */
#include <set>

#include <gmock/gmock.h>

#include "rules/ActionStrings.h"
#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/support/Table.h"
#include "support/ActionWords.h"

namespace hangars::server {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using net::EventType;
using net::Object;

Object StateChange(int seat, bool isAway) {
    return Object().PutBool(ServerKeys::kIsDisconnected, isAway).PutInt(ServerConstants::PLAYER_INDEX, seat);
}

TEST(Help, IsAskedForAgainAndAgainUntilTheActionComes) {
    Table table;
    table.Start(2);

    table[0].client->LeaveRoom();
    table.Pass(7 * kSecond);
    EXPECT_EQ(table[1].Take(ServerConstants::STATE_CHANGE), StateChange(0, true));
    EXPECT_EQ(table[1].Take(ServerConstants::HELP_TO_PLAY),
              Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
    // The second Take finds a second request, so the server repeated itself within the 7 seconds
    // while no report had come.
    EXPECT_TRUE(table[1].Take(ServerConstants::HELP_TO_PLAY));

    table.Report(1, GameCommand(ServerConstants::ROLLED), RollReport(0, 2));
    table.Report(1, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 2, 0));
    // Ten quiet seconds are longer than the 7 that brought two requests above, so the missing
    // request at the end shows that the reported move stopped them.
    table.Pass(10 * kSecond);
    EXPECT_TRUE(table[1].Take(ServerConstants::ROLLED).value().ContainsKey(ServerKeys::kIsHelpToPlay));
    EXPECT_TRUE(table[1].Take(ServerConstants::PLANE_SELECTED));
    EXPECT_FALSE(table[1].Take(ServerConstants::HELP_TO_PLAY));
}

// Covers a seat that is still connected but does nothing. Help opens after 15 seconds: a report at
// 14 is dropped, and one more second brings the request.
TEST(Help, ComesToASilentSeatForOneTurnOnly) {
    Table table;
    table.Start(2);

    table.Pass(14 * kSecond);
    table.Report(1, GameCommand(ServerConstants::ROLLED), RollReport(0, 1));
    EXPECT_FALSE(table[1].Take(ServerConstants::ROLLED));

    table.Pass(kSecond);
    EXPECT_TRUE(table[1].Take(ServerConstants::HELP_TO_PLAY));
    // One turn can take several reports, so the helper goes on until the turn leaves seat 0. The
    // cap of 10 keeps a turn that never passes from hanging the test.
    for (int report = 0; report < 10 && table[1].turnSeat == 0; ++report) {
        table[1].PlayTurn(3);
        table.Pass();
    }
    table.Roll(1, 1);
    // Seat 0 has the turn again but has not been silent for long, so this roll of 5 must be
    // dropped. Seat 0's last action is then still seat 1's own roll of 1.
    table.Report(1, GameCommand(ServerConstants::ROLLED), RollReport(0, 5));
    const Actions actions = table[0].TakeActions();
    ASSERT_FALSE(actions.empty());
    EXPECT_EQ(actions.back(), RollRelay(1, 1, 0));
}

TEST(Help, IsAskedOfEachPresentSeatInTurnAndTheFirstReportCounts) {
    Table table;
    table.Start(4);
    table.Cut(0);
    table.Cut(2);

    table.Pass(6 * kSecond);
    EXPECT_TRUE(table[1].Take(ServerConstants::HELP_TO_PLAY));
    EXPECT_TRUE(table[3].Take(ServerConstants::HELP_TO_PLAY));

    table[1].Report(GameCommand(ServerConstants::ROLLED), RollReport(0, 2));
    table.Report(3, GameCommand(ServerConstants::ROLLED), RollReport(0, 4));
    const Actions actions = table[3].TakeActions();
    // Two helpers reported a roll for seat 0, yet a single action is relayed. The size is asserted
    // first because the next line indexes the list.
    ASSERT_EQ(actions.size(), 1U);
    EXPECT_EQ(rules::RollActionString::ParseRelay(actions[0]).value().seat, 0);
}

TEST(Help, AHelperRollsTheServersNumberAndBetsOnIt) {
    Table table;
    table.Start(2, Table::kRatioGroup);
    table.Cut(0);

    table.Report(1, GameCommand(ServerConstants::ROLLED), RollReport(0, 6, 6),
                 Object().PutInt(ServerKeys::kBet, 6));
    std::vector<rules::RollActionString> helped;
    // Turns of both seats are played, and the relays are filtered down to seat 0. The cap of 200
    // ends the loop if helped rolls stop coming, and the size check below then fails.
    for (int report = 0; report < 200 && helped.size() < 12; ++report) {
        table[1].PlayTurn(rules::kBonusNumber);
        table.Pass();
        for (const std::string& action : table[1].TakeActions()) {
            const auto roll = rules::RollActionString::ParseRelay(action);
            if (roll && roll->seat == 0) helped.push_back(*roll);
        }
    }
    ASSERT_EQ(helped.size(), 12U);
    // The helper's report claims a 6 and bets 6, but the number is the server's. The bet has to
    // follow that number, whatever it turns out to be.
    EXPECT_EQ(helped[0].bet, helped[0].number);
    std::set<int> numbers;
    for (const auto& roll : helped) numbers.insert(roll.number);
    // The helper reports the same number every time, so three different numbers among twelve rolls
    // cannot have come from its reports.
    EXPECT_GE(numbers.size(), 3U);
}

TEST(Rejoin, BringsTheMissedActionsAndTheSeatBack) {
    Table table;
    table.Start(2);
    table.Roll(0, 1);
    table.Cut(0);
    table.Pass(5 * kSecond);
    table.Roll(1, 3);
    table.Pass(kSecond);
    table.Report(1, GameCommand(ServerConstants::ROLLED), RollReport(0, 2));
    // Drops the notice that seat 0 went away, so that the Take after the rejoin finds the one that
    // says it is back.
    table[1].events.clear();

    // The two missed lists run in parallel: the roll of 3 happened at 7 and the helper's roll of 2
    // one second later, at 8. Seat 0's own roll of 1 came before the cut and is not listed.
    EXPECT_EQ(table.Rejoin(0),
              Object()
                  .PutInt(ServerKeys::kSecondsPassed, 8)
                  .PutInt(ServerConstants::TIME_PASSED, 8)
                  .PutInt(ServerConstants::PLAYER_INDEX, 0)
                  .PutStringArray(ServerKeys::kMissedActions, {RollRelay(1, 3, 0), RollRelay(0, 2, 0)})
                  .PutIntArray(ServerKeys::kMissedTimes, {7, 8}));
    EXPECT_EQ(table[1].Take(ServerConstants::STATE_CHANGE), StateChange(0, false));

    // The helper reports a move for a seat that is back, with 1 as the last argument. The relay
    // must carry the 0 of the seat's own move instead.
    table.Report(1, GameCommand(ServerConstants::PLANE_SELECTED), MoveReport(0, 2, 1));
    table.Move(0, 2, 0);
    EXPECT_EQ(table[1].Take(ServerConstants::PLANE_SELECTED).value().GetString(ServerKeys::kActionString),
              MoveRelay(0, 2, 0, 1));
    // With nothing missed the key is left out altogether, not sent with an empty list.
    EXPECT_FALSE(table.Rejoin(0).ContainsKey(ServerKeys::kMissedActions));
    // Three minutes exceed the two after which an absent seat loses, so this shows that coming
    // back stopped that count.
    table.Pass(3 * kMinute);
    EXPECT_FALSE(table[1].Take(ServerConstants::GAME_ENDED));
}

TEST(Rejoin, TheRoomStaysFindableButAdmitsOnlyItsOwnPlayers) {
    Table table;
    table.Start(2);
    table.Cut(0);
    table[1].client->LeaveRoom();
    ScriptedPlayer& stranger = table.AddPlayer();

    stranger.client->JoinRoom(table.roomId, "rj");
    stranger.client->QuickJoinGame(Table::kGroup, "");
    // Even a player of this match is turned away by an ordinary join. The way back in is the
    // rejoin further down.
    table[1].client->JoinRoom(table.roomId, "");
    table[1].client->FindRooms(Table::kGroup, "room");
    table.Pass();

    EXPECT_FALSE(stranger.client->IsInRoom());
    EXPECT_FALSE(table[1].client->IsInRoom());
    EXPECT_EQ(table[1].Take(EventType::RoomFindResult).value().rooms.at(0).id, table.roomId);
    EXPECT_TRUE(table.Rejoin(1).ContainsKey(ServerKeys::kSecondsPassed));
    EXPECT_EQ(table[1].Take(ServerConstants::STATE_CHANGE), StateChange(0, true));
}

TEST(Rejoin, IsRefusedBeforeTheStartAfterTheEndAndToASeatThatIsOut) {
    Table early;
    early.Gather(2, Table::kGroup);
    early[0].Send(GameCommand(ServerConstants::GET_REJOIN_DATA));
    early.Pass();
    // An empty object is the refusal. It is the same before the start, after the end, and for a
    // seat that resigned while others play on.
    EXPECT_EQ(early[0].Take(ServerConstants::GET_REJOIN_DATA), Object());

    Table late;
    late.Start(2);
    late.Report(0, GameCommand(ServerConstants::RESIGN), Resignation(0, 1));
    EXPECT_EQ(late.Rejoin(0), Object());

    Table four;
    four.Start(4);
    four.Report(2, GameCommand(ServerConstants::RESIGN), Resign4XReport(2));
    EXPECT_EQ(four.Rejoin(2), Object());
}

TEST(Away, ForTwoMinutesLoses) {
    Table table;
    table.Start(2);
    table.Cut(0);

    // Tests both sides of the limit: nothing at 1:59, the loss at 2:00.
    table.Pass(2 * kMinute - kSecond);
    EXPECT_FALSE(table[1].Take(ServerConstants::GAME_ENDED));
    table.Pass(kSecond);

    EXPECT_EQ(table[1].TakeActions(), Actions{EndRelay(1, rules::EndReason::Disconnected, 1)});
    EXPECT_EQ(table.Winnings(0), -100);
}

TEST(Away, WithNobodyLeftTheMatchEndsWithoutAResult) {
    Table table;
    table.Start(2);
    table.Cut(0);
    table.Pass(5 * kSecond);
    table.Cut(1);

    // Nobody is present when seat 0's two minutes run out, so there is no winner to name. The room
    // goes, and records and coins stay as they were.
    table.Pass(2 * kMinute);

    EXPECT_EQ(table.server.GetServer().RoomCount(), 0);
    EXPECT_EQ(table.AccountOf(0).record, Record{});
    EXPECT_EQ(table.Winnings(1), 0);
}

TEST(Away, AnOverdueSeatLosesToThePlayerWhoComesBackInTime) {
    Table table;
    table.Start(2);
    table.Cut(0);
    table.Pass(kMinute);
    table.Cut(1);
    // Seat 0 has now been away for 150 seconds and seat 1 for 90. The limit of 120 lies between
    // them, so seat 1 can still return and win.
    table.Pass(90 * kSecond);

    table.Rejoin(1);

    EXPECT_EQ(table[1].TakeActions(), Actions{EndRelay(1, rules::EndReason::Disconnected, 1)});
}

TEST(Away, OneOfFourGoesOutAndTheOthersPlayOn) {
    Table table;
    table.Start(4);
    table.Cut(0);

    table.Pass(2 * kMinute);
    table.Roll(1, 1);

    // The parentheses around Actions{...} are needed: the macro would otherwise split its argument
    // at the comma between the two elements.
    EXPECT_EQ(table[2].TakeActions(), (Actions{"S0102102030", RollRelay(1, 1, 2)}));
}

TEST(Idle, FiveRollsInARowByTheCountdownLose) {
    Table table;
    table.Start(2);
    std::vector<int> chances;
    for (bool isIdle : {true, true, false, true, true, true, true, true}) {
        // Clearing first makes the Take below read this round's roll and not one left from an
        // earlier round.
        table[0].events.clear();
        table.Roll(0, 1, isIdle ? Object().PutBool(ServerKeys::kIsCountDownEnded, true) : Object());
        chances.push_back(
            table[0].Take(ServerConstants::ROLLED).value().GetInt(ServerKeys::kChancesLeft, -1));
        table.Roll(1, 1);
    }

    // A roll by hand carries no count, which shows as the default of -1, and starts the count
    // afresh. The two countdown rolls before it therefore do not add to the five after it, which
    // run from 4 down to 0.
    EXPECT_THAT(chances, ::testing::ElementsAre(4, 3, -1, 4, 3, 2, 1, 0));
    // Seat 1 still rolled after the count reached 0. The end being the last action shows that this
    // roll was not relayed.
    EXPECT_EQ(table[0].TakeActions().back(), EndRelay(1, rules::EndReason::NoMovement, 1));
    EXPECT_EQ(table.Winnings(1), 90);
}

}  // namespace
}  // namespace hangars::server

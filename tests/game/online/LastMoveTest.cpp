/*
 * Plays the last move of a match and checks who settles it, when, and for how many coins. The
 * fixture writes a nearly finished board into the saves and lets a rejoin bring it up, so each
 * test begins one move before the end. From there the tests vary what follows the move: the end's
 * relay, the same relay twice, a resignation or a lost connection. With a base of 100, the winner
 * ends at 5090 coins and the loser at 4900.
 */
#include <algorithm>

#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

class LastMove : public ScriptedGame {
protected:
    // Red has three planes home and rolls the two that its last one needs.
    void ReachLastMove(const Table& table) {
        // The order matters: the match has to exist before the restart, and the planes are written
        // before the rejoin is answered, so that the board comes up with them. The first plane
        // stands at 55 and the others at 78, 79 and 80.
        StartMatch(table);
        Restart();
        OnlineSaveUtil::SaveStringArray("pd0", {"77#YN", "78#YY", "79#YY", "80#YY"});
        OnlineSaveUtil::SaveValue("pp0", "55#78#79#80");
        AnswerRejoin(/*turnSeat=*/0);
        Play({RollRelay(0, 2, 0)});
    }
};

TEST_F(LastMove, TheWinnerReportsTheEndAndWaitsForItsEcho) {
    ReachLastMove({.mySeat = 0});
    Play({MoveRelay(0, 2, 0, 0)});
    // The roll was action 0 and the move action 1, so the report carries 1 as the last action
    // seen. The winner stands first among the finished players.
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::GAME_ENDED)),
              net::Object()
                  .PutIntArray(ServerKeys::kFinishedPlayers, {0, 1})
                  .PutString(ServerKeys::kActionString, EndReport(0, {0, 1}))
                  .PutInt(ServerKeys::kActionId, 1));
    EXPECT_FALSE(IsResultShown());

    Relay(EndRelay(0, rules::EndReason::Normal, 0));
    game.Step();
    EXPECT_EQ(State().GetCoinsFromSave(), 5090);
}

// Both boards find the end in the last move, and the winner's reports it; the relay may also come twice. The
// result waits for the server's word, and comes up and settles once.
TEST_F(LastMove, TheEndSettlesOnceWhateverArrivesOfIt) {
    for (const int mySeat : {0, 1}) {
        game.Kill();
        game.device.saveFiles.clear();
        // The events are counted below, so those of the previous seat must go.
        game.device.events.clear();
        ReachLastMove({.mySeat = mySeat});
        Play({MoveRelay(0, 2, 0, 0)});
        if (mySeat == 0) WaitForRequest(GameCommand(ServerConstants::GAME_ENDED));
        game.Wait(1);
        EXPECT_FALSE(IsResultShown()) << mySeat;

        const std::string end = EndRelay(0, rules::EndReason::Normal, 0);
        Relay(end);
        // Takes back the step that Relay made, so that the second copy arrives under the same
        // action number as the first.
        --actionCount;
        Relay(end);
        game.Wait(5);

        EXPECT_TRUE(IsResultShown()) << mySeat;
        EXPECT_EQ(game.Match().players[0]->coins, 5090) << mySeat;
        EXPECT_EQ(game.Match().players[1]->coins, 4900) << mySeat;
        EXPECT_EQ(State().GetCoinsFromSave(), mySeat == 0 ? 5090 : 4900);
        const std::vector<std::string> events = game.device.EventLines();
        // The coins alone might hide a second settlement; a second event would give it away.
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const std::string& line) { return line.starts_with("Online_Game_End"); }),
                  1)
            << mySeat;
    }
}

TEST_F(LastMove, AResignationThatReachedTheServerFirstStillDecides) {
    ReachLastMove({.mySeat = 0});
    Play({MoveRelay(0, 2, 0, 0)});
    // Seat 0 has resigned to seat 1, so it loses its 100 although its planes are home.
    Relay(Resignation(0, 1));
    game.Step();
    EXPECT_EQ(State().GetCoinsFromSave(), 4900);
}

TEST_F(LastMove, AConnectionLostBeforeTheResultIsMadeAgain) {
    ReachLastMove({.mySeat = 1});
    Play({MoveRelay(0, 2, 0, 0)});
    server.Drop("reset");
    Acknowledge("conn_lost");
    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
    AnswerRejoin(/*turnSeat=*/0);
    Relay(EndRelay(0, rules::EndReason::Normal, 0));
    game.Step();

    EXPECT_EQ(game.Match().players[0]->coins, 5090);
    EXPECT_EQ(State().GetCoinsFromSave(), 4900);
}

TEST_F(LastMove, FourPlayersStopAtTheFirstFinisher) {
    ReachLastMove({.mySeat = 2, .seats = 4});
    Relay(MoveRelay(0, 2, 0, 0));
    Relay("x010d04132333");
    game.WaitUntil([this] { return IsResultShown(); });

    EXPECT_EQ(game.Match().players[0]->PlayerGameState, E_PlayerState::Won);
    // My seat has lost although two other seats had not finished either.
    EXPECT_EQ(State().me->PlayerGameState, E_PlayerState::Losed);
    EXPECT_EQ(OnlineSaveUtil::GetInt(OnlineSaveUtil::ServerRoomID, 0), -1);
}

}  // namespace
}  // namespace hangars

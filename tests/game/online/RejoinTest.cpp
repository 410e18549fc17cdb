/*
 * Covers the return to a running match, after a dropped connection or a restart of the game. The
 * usual path is to start a match, play some relayed actions, restart, and answer the game's
 * request for rejoin data, which may carry the actions it missed. The board is then rebuilt from
 * the local save and those actions, and the tests check whose turn it is, what that turn still
 * needs, and that nothing is counted, bet or paid twice. Other cases damage the save or the reply
 * and expect bounded values or an ended match.
 */
#include <limits>

#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/services/OnlineSaveUtil.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using Rejoin = ScriptedGame;

TEST_F(Rejoin, ALostConnectionIsMadeAgainAndTheMissedActionsAreReplayed) {
    StartMatch({.mySeat = 1});
    Play({RollRelay(0, 2, 0), MoveRelay(0, 2, 0, 1)});
    const Lands red = game.Lands(MyColour::RED);
    const Lands parked = game.Lands(MyColour::BLUE);
    server.Drop("reset");
    Acknowledge("conn_lost");
    EXPECT_EQ(game.device.EventLines().back(), "Connection_lost reason=reset");
    // Action ids count from zero on the client, so after two relays the last one it knows is 1.
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA)).GetInt(ServerKeys::kLastActionId),
              1);

    // The last missed action is a roll of 4 without its move, so the player's turn resumes at
    // choosing a plane.
    AnswerRejoin(/*turnSeat=*/1,
                 {RollRelay(1, 6, 1), MoveRelay(1, 6, 2, 1, /*earnsRoll=*/true), RollRelay(1, 4, 1)});

    // Two actions played and three replayed make five, the last with id 4.
    EXPECT_EQ(MatchDriver().actionID, 4);
    EXPECT_EQ(game.Lands(MyColour::RED), red);
    EXPECT_NE(game.Lands(MyColour::BLUE)[2], parked[2]);
    EXPECT_EQ(game.Match().btnDiceImg->sprite, "dice_4");
    game.TapPlane(MyColour::BLUE, 2);
    EXPECT_EQ(
        WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED)).GetString(ServerKeys::kActionString),
        MoveReport(1, 4, 2));
}

TEST_F(Rejoin, RelaysDuringTheRejoinFollowTheMissedOnesWithoutRepeats) {
    StartMatch({.mySeat = 1});
    // The rejoin request stays unanswered for now, so the next two relays arrive before the reply.
    Restart();
    serverSeconds = 40;
    Relay(RollRelay(0, 2, 0));
    serverSeconds = 41;
    Relay(MoveRelay(0, 2, 0, 1));
    // The reply repeats the roll relayed at second 40. It is pushed directly because AnswerRejoin
    // would add that roll to actionCount a second time.
    server.Push(ServerConstants::GET_REJOIN_DATA,
                net::Object()
                    .PutInt(ServerKeys::kSecondsPassed, 41)
                    .PutStringArray(ServerKeys::kMissedActions, {RollRelay(0, 2, 0)})
                    .PutIntArray(ServerKeys::kMissedTimes, {40}));
    Relay(RollRelay(1, 1, 0));
    game.WaitUntil([this] { return !game.IsShown("GUIGate"); });

    // Three different actions have ids 0 to 2; a repeated roll would have pushed the count
    // further.
    EXPECT_EQ(MatchDriver().actionID, 2);
    EXPECT_EQ(game.CurrentColour(), MyColour::RED);
}

TEST_F(Rejoin, MyTurnGoesOnWhereItWas) {
    struct Case {
        std::vector<std::string> played;
        bool choosesPlane;
    };
    // In order: a turn not begun, a roll that still needs its move, a six whose move earned
    // another roll, and a turn that has come back from seat 1. Only the second asks for a plane.
    for (const Case& each : {Case{{}, false}, Case{{RollRelay(0, 2, 0)}, true},
                             Case{{RollRelay(0, 6, 0), MoveRelay(0, 6, 0, 0, /*earnsRoll=*/true)}, false},
                             Case{{RollRelay(0, 1, 1), RollRelay(1, 3, 0)}, false}}) {
        game.Kill();
        // Without this, the match saved by the case before would still be there at the next login.
        game.device.saveFiles.clear();
        StartMatch({});
        Play(each.played);
        Restart();
        AnswerRejoin(/*turnSeat=*/0);

        EXPECT_EQ(game.Match().canClickPlane, each.choosesPlane);
        EXPECT_EQ(game.Match().canRollDice, !each.choosesPlane);
        // Nothing is tapped, so the request has to come from the turn's own countdown, within six
        // seconds.
        WaitForRequest(each.choosesPlane ? GameCommand(ServerConstants::PLANE_SELECTED)
                                         : GameCommand(ServerConstants::ROLLED),
                       /*mostSeconds=*/6);
    }
}

TEST_F(Rejoin, AnotherSeatsTurnShowsItsRollOrAnUnrolledDie) {
    struct Case {
        int seats;
        std::vector<std::string> played;
        const char* die;
    };
    // The die keeps its number when another seat rolled last, even if the turn has moved on: seat
    // 1's 3 still shows with seat 2 to play. After the player's own roll has passed the turn, it
    // shows unrolled.
    const std::vector<Case> cases = {
        {2, {RollRelay(0, 1, 1), RollRelay(1, 2, 1)}, "dice_2"},
        {4, {RollRelay(0, 1, 1), RollRelay(1, 3, 2)}, "dice_3"},
        {2, {RollRelay(0, 1, 1)}, "dice_roll"},
        {4,
         {RollRelay(0, 1, 1), RollRelay(1, 3, 2), RollRelay(2, 4, 3), RollRelay(3, 5, 0), RollRelay(0, 1, 1)},
         "dice_roll"},
        {2, {RollRelay(0, 1, 1), RollRelay(1, 2, 1), MoveRelay(1, 2, 0, 0), RollRelay(0, 5, 1)}, "dice_roll"},
    };
    for (const Case& each : cases) {
        game.Kill();
        game.device.saveFiles.clear();
        StartMatch({.seats = each.seats});
        Play(each.played);
        Restart();
        // Each list ends with a roll whose last character is the digit of the seat to play next,
        // so subtracting '0' gives that seat.
        AnswerRejoin(/*turnSeat=*/each.played.back().back() - '0');

        EXPECT_EQ(game.Match().btnDiceImg->sprite, each.die) << each.played.back();
        EXPECT_FALSE(game.Match().canRollDice);
    }
}

TEST_F(Rejoin, AReplayThatEndsInMyTurnLetsMeZoom) {
    StartMatch({});
    Restart();
    AnswerRejoin(/*turnSeat=*/0, {RollRelay(0, 2, 0)});

    EXPECT_TRUE(game.Match().readyZoom);
}

TEST_F(Rejoin, ARequestForHelpIsAnsweredWithWhatTheTurnNeeds) {
    StartMatch({.mySeat = 1});
    // The first pass finds seat 0 with no roll and expects one on its behalf. The roll played at
    // the end of that pass leaves seat 0 owing a move, which is what the second pass expects.
    for (const std::string& wanted :
         {GameCommand(ServerConstants::ROLLED), GameCommand(ServerConstants::PLANE_SELECTED)}) {
        Restart();
        AnswerRejoin(/*turnSeat=*/0);
        server.Push(ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
        WaitForRequest(wanted);
        Play({RollRelay(0, 2, 0)});
    }
}

TEST_F(Rejoin, OnlyCompletedActionsOfThisMatchAreSaved) {
    LogIn();
    // These values stand for an earlier match. Starting a new one must clear them: the restart
    // below reports -1 and not 17, and the first roll still carries its bet of 3.
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastActionID, 17);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastAction, RollRelay(0, 2, 0));
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::HasRatioCount, true);
    StartMatch({.isRatioZone = true});
    EXPECT_EQ(Restart().GetInt(ServerKeys::kLastActionId), -1);
    AnswerRejoin(/*turnSeat=*/0);
    EXPECT_EQ(RollDie(3), RollReport(0, 3, 3));

    // Relay does not wait as Play does, so the check can fall after the first action is done and
    // before the second is. The save must then hold the first.
    Relay(RollRelay(0, 3, 1, 3));
    Relay(RollRelay(1, 2, 1));
    game.WaitUntil([this] { return MatchDriver().actionID == 0; });
    EXPECT_EQ(OnlineSaveUtil::GetString(OnlineSaveUtil::LastAction), RollRelay(0, 3, 1, 3));
}

// My first roll made the bet. After a rejoin, whether that roll is replayed or was played before, my next
// roll bets nothing and the ratio stands where the two first rolls put it, up to the result.
TEST_F(Rejoin, TheBetIsNotMadeAgainAfterARejoin) {
    // The last argument carries the bet ratio: 3 after seat 0's roll, 15 after seat 1's.
    const std::vector<std::string> firstRolls = {RollRelay(0, 3, 1, 3), RollRelay(1, 5, 0, 15)};
    for (const bool isReplayed : {false, true}) {
        game.Kill();
        game.device.saveFiles.clear();
        StartMatch({.isRatioZone = true});
        // The roll is reported before the restart in both passes; they differ only in whether its
        // relay arrived before it or comes with the rejoin reply.
        EXPECT_EQ(RollDie(3), RollReport(0, 3, 3));
        if (!isReplayed) Play(firstRolls);
        Restart();
        AnswerRejoin(/*turnSeat=*/0, isReplayed ? firstRolls : std::vector<std::string>{});
        game.WaitUntil([this] { return game.Match().canRollDice; });
        EXPECT_EQ(game.TextOf("LblBetRatio"), "Bet ratio: 15") << isReplayed;

        // A report without a third argument is a roll that makes no bet.
        ASSERT_EQ(RollDie(2), RollReport(0, 2)) << isReplayed;
        Play({RollRelay(0, 2, 1)});
        Relay(Resignation(1, 0));
        game.WaitUntil([this] { return IsResultShown(); });
        EXPECT_EQ(MatchDriver().betRatio, 15) << isReplayed;
        EXPECT_EQ(game.TextOf("DialogEndGame/LblBetRatio"), "Bet ratio: 15") << isReplayed;
        // The win is nine tenths of base times ratio, added to the opening 5000: a base of 200
        // would give 200 * 15 * 9 / 10 = 2700.
        EXPECT_EQ(State().GetCoinsFromSave(), 5000 + State().currentRoomGroup->coinsBase * 15 * 9 / 10);
    }
}

TEST_F(Rejoin, PurchasesAndResignationsAreRemembered) {
    StartMatch({.seats = 4});
    server.Push(ServerConstants::BUY_THROW_ITEM,
                net::Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutInt(ServerKeys::kItemType, 0));
    Play({"S2000102130"});
    Restart();
    AnswerRejoin(/*turnSeat=*/0);

    // The purchase cost 150 of the opening 5000. The rejoin reply carries no balances, so the
    // figure has to come from the save.
    EXPECT_EQ(game.Match().players[1]->coins, 4850);
    EXPECT_TRUE(game.Match().ExitIcons[2]->ActiveSelf());
}

// A stake and a purchase are sums of these, so a damaged save must not take them out of range.
TEST_F(Rejoin, SavedBalancesAndRatioAreBoundedWhenTakenUp) {
    using Save = OnlineSaveUtil;
    using Long = std::numeric_limits<std::int64_t>;
    StartMatch({.seats = 4});
    // The save is changed between the restart and the reply, so the bad values are in place when
    // the match is taken up.
    Restart();
    // My own balance comes from the login.
    Save::SaveLongArray(Save::PlayerCoins, {0, Long::min(), Long::max(), 0});
    Save::SaveValue(Save::BetRatio, std::numeric_limits<int>::max());
    AnswerRejoin(/*turnSeat=*/0);

    EXPECT_EQ(game.Match().players[1]->coins, 0);
    EXPECT_EQ(game.Match().players[2]->coins, rules::kMostCoins);
    EXPECT_EQ(MatchDriver().betRatio, rules::kMostBetRatio);
}

TEST_F(Rejoin, WhatCannotBeTakenUpCountsAsEnded) {
    using Save = OnlineSaveUtil;
    struct Case {
        std::function<void()> damage;
        std::optional<net::Object> reply;
    };
    const net::Object running = net::Object().PutInt(ServerKeys::kSecondsPassed, 9);
    // First come no reply, an empty one, and one with two actions but a single time. Then the save
    // is damaged in four ways: too few nicknames, malformed ids, a plane entry of 999 and a state
    // of 7. Last, the reply gives the turn to seat 2 in a match of seats 0 and 1.
    const std::vector<Case> cases = {
        {[] {}, std::nullopt},
        {[] {}, net::Object()},
        {[] {}, net::Object(running)
                    .PutStringArray(ServerKeys::kMissedActions, {RollRelay(0, 1, 1), RollRelay(1, 1, 0)})
                    .PutIntArray(ServerKeys::kMissedTimes, {3})},
        {[] { Save::SaveStringArray(Save::PlayerNicknames, {"one"}); }, running},
        {[] {
             Save::SaveStringArray(Save::PlayerIDs, {"a", "b"}, kEncrypted);
         },
         running},
        {[] { Save::SaveValue("pp1", "1#2#3#999"); }, running},
        {[] {
             Save::SaveIntArray(Save::PlayerStates, {0, 7});
         },
         running},
        {[] {}, net::Object(running).PutInt(ServerConstants::PLAYER_INDEX, 2)},
    };
    for (const Case& each : cases) {
        game.Kill();
        StartMatch({});
        Restart();
        each.damage();
        // Where no reply is pushed, the game has to give up waiting by itself before the message
        // appears.
        if (each.reply) server.Push(ServerConstants::GET_REJOIN_DATA, *each.reply);
        Acknowledge("game_ended");
        game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
        game.Settle();
        EXPECT_TRUE(game.CanTap("BtnOnline"));
    }
}

TEST_F(Rejoin, AConnectionLostBehindTheGateCanStillBeAnswered) {
    StartMatch({});
    Restart();
    // The server stops responding before the drop, so the new connection cannot succeed and the
    // dialog stays to be answered.
    server.door = ScriptedServer::Door::Silent;
    server.Drop("idle");
    game.Tap("DialogMessage/Button2");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);

    EXPECT_FALSE(State().isRejoin);
    // Leaving this way ends the attempt but not the match: the room is still remembered for a
    // later rejoin.
    EXPECT_GE(State().GetLastRoomID(/*checkTime=*/true, /*checkAutoRejoinOnQuitGame=*/false), 0);
    for (const std::string& event : game.device.EventLines())
        EXPECT_FALSE(event.starts_with("Connection_lost"));
}

}  // namespace
}  // namespace hangars

#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/services/OnlineSaveUtil.h"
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
    Play({"r02N00", "p020N01"});
    const Lands red = game.Lands(MyColour::RED);
    const Lands parked = game.Lands(MyColour::BLUE);
    server.Drop("reset");
    Acknowledge("conn_lost");
    EXPECT_EQ(game.device.EventLines().back(), "Connection_lost reason=reset");
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA)).GetInt(ServerKeys::kLastActionId),
              1);

    AnswerRejoin(/*turnSeat=*/1, {"r16N01", "p162Y01", "r14N01"});

    EXPECT_EQ(MatchDriver().actionID, 4);
    EXPECT_EQ(game.Lands(MyColour::RED), red);
    EXPECT_NE(game.Lands(MyColour::BLUE)[2], parked[2]);
    EXPECT_EQ(game.Match().btnDiceImg->sprite, "dice_4");
    game.TapPlane(MyColour::BLUE, 2);
    EXPECT_EQ(
        WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED)).GetString(ServerKeys::kActionString),
        "p142N0");
}

TEST_F(Rejoin, RelaysDuringTheRejoinFollowTheMissedOnesWithoutRepeats) {
    StartMatch({.mySeat = 1});
    Restart();
    serverSeconds = 40;
    Relay("r02N00");
    serverSeconds = 41;
    Relay("p020N01");
    server.Push(ServerConstants::GET_REJOIN_DATA, net::Object()
                                                      .PutInt(ServerKeys::kSecondsPassed, 41)
                                                      .PutStringArray(ServerKeys::kMissedActions, {"r02N00"})
                                                      .PutIntArray(ServerKeys::kMissedTimes, {40}));
    Relay("r11N00");
    game.WaitUntil([this] { return !game.IsShown("GUIGate"); });

    EXPECT_EQ(MatchDriver().actionID, 2);
    EXPECT_EQ(game.CurrentColour(), MyColour::RED);
}

TEST_F(Rejoin, MyTurnGoesOnWhereItWas) {
    struct Case {
        std::vector<std::string> played;
        bool choosesPlane;
    };
    for (const Case& each : {Case{{}, false}, Case{{"r02N00"}, true}, Case{{"r06N00", "p060Y00"}, false},
                             Case{{"r01N01", "r13N00"}, false}}) {
        game.Kill();
        game.device.saveFiles.clear();
        StartMatch({});
        Play(each.played);
        Restart();
        AnswerRejoin(/*turnSeat=*/0);

        EXPECT_EQ(game.Match().canClickPlane, each.choosesPlane);
        EXPECT_EQ(game.Match().canRollDice, !each.choosesPlane);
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
    const std::vector<Case> cases = {
        {2, {"r01N01", "r12N01"}, "dice_2"},
        {4, {"r01N01", "r13N02"}, "dice_3"},
        {2, {"r01N01"}, "dice_roll"},
        {4, {"r01N01", "r13N02", "r24N03", "r35N00", "r01N01"}, "dice_roll"},
        {2, {"r01N01", "r12N01", "p120N00", "r05N01"}, "dice_roll"},
    };
    for (const Case& each : cases) {
        game.Kill();
        game.device.saveFiles.clear();
        StartMatch({.seats = each.seats});
        Play(each.played);
        Restart();
        AnswerRejoin(/*turnSeat=*/each.played.back().back() - '0');

        EXPECT_EQ(game.Match().btnDiceImg->sprite, each.die) << each.played.back();
        EXPECT_FALSE(game.Match().canRollDice);
    }
}

TEST_F(Rejoin, AReplayThatEndsInMyTurnLetsMeZoom) {
    StartMatch({});
    Restart();
    AnswerRejoin(/*turnSeat=*/0, {"r02N00"});

    EXPECT_TRUE(game.Match().readyZoom);
}

TEST_F(Rejoin, ARequestForHelpIsAnsweredWithWhatTheTurnNeeds) {
    StartMatch({.mySeat = 1});
    for (const std::string& wanted :
         {GameCommand(ServerConstants::ROLLED), GameCommand(ServerConstants::PLANE_SELECTED)}) {
        Restart();
        AnswerRejoin(/*turnSeat=*/0);
        server.Push(ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
        WaitForRequest(wanted);
        Play({"r02N00"});
    }
}

TEST_F(Rejoin, OnlyCompletedActionsOfThisMatchAreSaved) {
    LogIn();
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastActionID, 17);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::LastAction, "r02N00");
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::HasRatioCount, true);
    StartMatch({.isRatioZone = true});
    EXPECT_EQ(Restart().GetInt(ServerKeys::kLastActionId), -1);
    AnswerRejoin(/*turnSeat=*/0);
    EXPECT_EQ(RollDie(3), "r03N3");

    Relay("r03N31");
    Relay("r12N01");
    game.WaitUntil([this] { return MatchDriver().actionID == 0; });
    EXPECT_EQ(OnlineSaveUtil::GetString(OnlineSaveUtil::LastAction), "r03N31");
}

TEST_F(Rejoin, PurchasesAndResignationsAreRemembered) {
    StartMatch({.seats = 4});
    server.Push(ServerConstants::BUY_THROW_ITEM,
                net::Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutInt(ServerKeys::kItemType, 0));
    Play({"S2000102130"});
    Restart();
    AnswerRejoin(/*turnSeat=*/0);

    EXPECT_EQ(game.Match().players[1]->coins, 4850);
    EXPECT_TRUE(game.Match().ExitIcons[2]->ActiveSelf());
}

TEST_F(Rejoin, WhatCannotBeTakenUpCountsAsEnded) {
    using Save = OnlineSaveUtil;
    struct Case {
        std::function<void()> damage;
        std::optional<net::Object> reply;
    };
    const net::Object running = net::Object().PutInt(ServerKeys::kSecondsPassed, 9);
    const std::vector<Case> cases = {
        {[] {}, std::nullopt},
        {[] {}, net::Object()},
        {[] {}, net::Object(running)
                    .PutStringArray(ServerKeys::kMissedActions, {"r01N01", "r11N00"})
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
        if (each.reply) server.Push(ServerConstants::GET_REJOIN_DATA, *each.reply);
        Acknowledge("game_ended");
        game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
        game.Wait(1);
        EXPECT_TRUE(game.CanTap("BtnOnline"));
    }
}

TEST_F(Rejoin, AConnectionLostBehindTheGateCanStillBeAnswered) {
    StartMatch({});
    Restart();
    server.door = ScriptedServer::Door::Silent;
    server.Drop("idle");
    game.Tap("DialogMessage/Button2");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);

    EXPECT_FALSE(State().isRejoin);
    EXPECT_GE(State().GetLastRoomID(/*checkTime=*/true, /*checkAutoRejoinOnQuitGame=*/false), 0);
    for (const std::string& event : game.device.EventLines())
        EXPECT_FALSE(event.starts_with("Connection_lost"));
}

}  // namespace
}  // namespace hangars

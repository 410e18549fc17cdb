#include <gtest/gtest.h>

#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "net/MemoryNetwork.h"
#include "net/Message.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/ServerRoute.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using namespace std::string_literals;
using net::MessageType;
using rules::ServerConstants;
using rules::ServerKeys;

std::optional<net::Message> Read(const std::string& payload) { return net::DecodeMessage(payload); }

bool IsLoginAnswer(const std::string& payload) {
    const auto message = Read(payload);
    return message && (message->type == MessageType::Login || message->type == MessageType::LoginError);
}

bool IsRelayOf(const std::string& payload, std::string_view command) {
    const auto message = Read(payload);
    return message && message->type == MessageType::Extension &&
           message->body.GetString(net::keys::kCommand) == command;
}

bool LoseLoginAnswers(std::string& payload) { return !IsLoginAnswer(payload); }

// The smallest login reply there is: one without a user.
bool SpoilLoginAnswers(std::string& payload) {
    if (IsLoginAnswer(payload)) payload = "\1\0"s;
    return true;
}

// A login reply with the user alone, without what the server knows of the player.
bool SpoilLoginData(std::string& payload) {
    const auto message = Read(payload);
    if (message && message->type == MessageType::Login) {
        payload = net::EncodeMessage(
            MessageType::Login,
            net::Object().PutObject(net::keys::kUser, message->body.GetObject(net::keys::kUser)));
    }
    return true;
}

// A player whose game reaches the server by a route on which the test can spoil what the server says.
class DeadEnd : public testing::Test {
protected:
    void LogIn() {
        route.Launch();
        game.WaitUntil([] { return GameUtil::GetInstance().isLoggedIn; });
        game.Settle();
    }

    // In a match with the other, on the other's turn, for which this game only waits.
    void MeetOnTheOthersTurn(Driver& other) {
        LogIn();
        MeetByQuickMatch(game, other);
        game.WaitUntil([this] { return !game.Match().isMyTurn && !game.Match().isInAction; });
    }

    bool HasMessage(const char* key) {
        return game.IsShown("DialogMessage") && game.TextOf("DialogMessage/LblMessage") == ui::Localize(key);
    }

    // With the box's last button, and gives what the box said.
    std::string Dismiss() {
        game.WaitFor("DialogMessage/Button1");
        game.Wait(0.3);
        std::string text = game.TextOf("DialogMessage/LblMessage");
        game.Tap(game.IsShown("DialogMessage/Button2") ? "DialogMessage/Button2" : "DialogMessage/Button1");
        game.Wait(0.6);
        return text;
    }

    TestServer server;
    Driver game{{.server = &server, .launches = false}};
    ServerRoute route{game};
};

TEST_F(DeadEnd, ALoginThatIsNeverAnsweredEndsAsAFailedConnectionDoes) {
    route.filter = LoseLoginAnswers;
    route.Launch();
    game.Wait(10);
    EXPECT_TRUE(game.IsShown("DialogLoading"));
    game.Wait(1);
    // Before any online play a failure is not worth a word.
    EXPECT_FALSE(game.IsShown("DialogLoading") || game.IsShown("DialogMessage"));
    EXPECT_TRUE(game.CanTap("GUIMainMenu/BtnLocal"));

    game.Tap("GUIMainMenu/BtnOnline");
    game.Wait(11);
    EXPECT_TRUE(HasMessage("fail_to_connect"));
    route.filter = nullptr;
    game.Tap("DialogMessage/Button1");
    game.WaitFor("GUIRooms");
    EXPECT_TRUE(StateOf(game).isLoggedIn);
}

// What the login reply says of me, changed to what no player could have.
ServerRoute::Filter Changing(std::string_view key, std::string value) {
    return [key, value](std::string& payload) {
        auto message = Read(payload);
        if (!message || message->type != MessageType::Login) return true;
        net::Object user = message->body.GetObject(net::keys::kUser);
        net::Object data = message->body.GetObject(net::keys::kParams);
        (key == net::keys::kName ? user : data).PutString(key, value);
        payload = net::EncodeMessage(
            MessageType::Login,
            message->body.PutObject(net::keys::kUser, user).PutObject(net::keys::kParams, data));
        return true;
    };
}

TEST_F(DeadEnd, ALoginAnsweredWithoutAUserOrItsRoomGroupsHasFailed) {
    for (const ServerRoute::Filter& spoil :
         {ServerRoute::Filter(SpoilLoginAnswers), Changing(ServerKeys::kRoomGroups, "G1")}) {
        route.filter = spoil;
        route.Launch();
        EXPECT_EQ(Dismiss(), ui::Localize("login_fail"));
        EXPECT_TRUE(game.CanTap("GUIMainMenu/BtnLocal"));

        // The server has let a guest in on that connection, and would take no other login on it.
        route.filter = nullptr;
        game.Tap("GUIMainMenu/BtnOnline");
        game.WaitFor("GUIRooms");
        EXPECT_TRUE(StateOf(game).isLoggedIn);
    }
}

TEST_F(DeadEnd, NothingThatNoPlayerCouldHaveIsSaved) {
    for (const std::string& id : {std::string(100'000, '1'), "guest"s, "00000042"s}) {
        route.filter = Changing(net::keys::kName, id);
        route.Launch();
        EXPECT_EQ(Dismiss(), ui::Localize("login_fail"));
        EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::UserId), "");
    }

    route.filter = Changing(ServerKeys::kNickname, std::string(100'000, 'n'));
    LogIn();
    EXPECT_FALSE(PrefsUtil::GetString(PrefsUtil::UserId).empty());
    EXPECT_LE(PrefsUtil::GetString(PrefsUtil::Nickname).size(), 15U);
    EXPECT_LE(StateOf(game).me->nickname.size(), 15U);
}

TEST_F(DeadEnd, PlayAfterALostConnectionCanAlwaysBeGivenUp) {
    for (const auto& [spoil, message] : {std::pair{ServerRoute::Filter(LoseLoginAnswers), "fail_to_connect"},
                                         {SpoilLoginAnswers, "login_fail"},
                                         {SpoilLoginData, "login_fail"}}) {
        LogIn();
        game.Tap("GUIMainMenu/BtnOnline");
        game.WaitFor("GUIRooms");
        game.Link().Cut();
        game.Wait(1);
        route.filter = spoil;
        game.Tap("RoomItem00/BtnPlay");

        game.WaitUntil([this] { return game.CanTap("DialogMessage/Button1"); }, 12);
        EXPECT_EQ(Dismiss(), ui::Localize(message));
        game.Settle();
        EXPECT_FALSE(game.IsShown("GUIGate"));
        EXPECT_TRUE(game.CanTap("RoomItem00/BtnPlay"));

        // Nothing of the spoilt attempt stands in the way of the next.
        route.filter = nullptr;
        game.Tap("RoomItem00/BtnPlay");
        game.WaitUntil([this] { return StateOf(game).sfsRoom && StateOf(game).sfsRoom->isJoined; });
    }
}

TEST_F(DeadEnd, ALostEndOfTheMatchIsAskedFor) {
    Driver other{server};
    // The end must come on the other's turn.
    MeetOnTheOthersTurn(other);
    route.filter = [](std::string& payload) { return !IsRelayOf(payload, ServerConstants::RESIGN); };
    other.The<GameBoardSFSController>().TellServerToResign();
    other.WaitFor("DialogEndGame");

    game.WaitUntil([this] { return game.IsShown("DialogMessage/Button1"); }, 40);
    EXPECT_TRUE(HasMessage("game_ended"));
    game.Tap("DialogMessage/Button1");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
}

TEST_F(DeadEnd, ALoginAnswerThatNoLoginAwaitsLeavesTheMatchAlone) {
    Driver other{server};
    MeetOnTheOthersTurn(other);
    // What the other says reaches this game as the smallest login reply, one without a user.
    route.filter = [](std::string& payload) {
        if (IsRelayOf(payload, ServerConstants::SEND_EMOTION)) payload = "\1\0"s;
        return true;
    };
    other.The<GameBoardSFSController>().SendEmotion("emotion_smile");
    game.Wait(1);
    EXPECT_TRUE(StateOf(game).IsConnected());

    other.The<GameBoardSFSController>().TellServerToResign();
    game.WaitFor("DialogEndGame", /*mostSeconds=*/5);
}

// The other seat's turn has run out on a scripted server that answers the ping.
class StalledMatch : public ScriptedGame {
protected:
    net::Object Stall() {
        StartMatch({.mySeat = 1});
        WaitForRequest(ServerConstants::GET_USER_COUNT);
        server.Push(ServerConstants::GET_USER_COUNT);
        return WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
    }

    void AskForHelp(int seat) {
        server.Push(ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, seat));
    }
};

TEST_F(StalledMatch, WhatTheServerSaysWasMissedIsPlayedOut) {
    const net::Object asked = Stall();
    const int before = MatchDriver().actionID;
    EXPECT_EQ(asked.GetInt(ServerKeys::kLastActionId), before);

    AnswerRejoin(/*turnSeat=*/0, {RollRelay(0, 3, 1)});
    game.WaitUntil([this] { return game.Match().isMyTurn; });
    EXPECT_EQ(MatchDriver().actionID, before + 1);
    game.Wait(6);
    EXPECT_FALSE(game.IsShown("DialogNetworkDelay"));
    EXPECT_EQ(server.connections, 1);
}

// The server may still wait for another seat to confirm the start, and then answers as for a match that is
// over: before the first action that is no end.
TEST_F(StalledMatch, AnEmptyAnswerBeforeTheFirstActionIsNoEnd) {
    Stall();
    ASSERT_EQ(MatchDriver().actionID, -1);
    server.Push(ServerConstants::GET_REJOIN_DATA);
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("DialogMessage"));
    Relay(RollRelay(0, 3, 1));
    game.WaitUntil([this] { return game.Match().isMyTurn; });
    EXPECT_EQ(MatchDriver().actionID, 0);
}

// It waits for that no longer than its start's time limit, so the board asks again: a spoilt answer would
// otherwise leave it waiting for good. Once the start is long past, the match is over.
TEST_F(StalledMatch, AnEmptyAnswerBeforeTheFirstActionIsAskedAboutAgain) {
    Stall();
    server.Push(ServerConstants::GET_REJOIN_DATA);
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), /*mostSeconds=*/6)
                  .GetInt(ServerKeys::kLastActionId),
              -1);
    AnswerRejoin(/*turnSeat=*/0, {RollRelay(0, 3, 1)});
    game.WaitUntil([this] { return game.Match().isMyTurn; });
    EXPECT_EQ(MatchDriver().actionID, 0);
}

TEST_F(StalledMatch, EmptyAnswersLongAfterTheStartEndTheMatch) {
    Stall();
    server.Push(ServerConstants::GET_REJOIN_DATA);
    for (int answer = 1; answer < 4; ++answer) {
        game.Wait(1);
        EXPECT_FALSE(game.IsShown("DialogMessage")) << answer;
        WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), /*mostSeconds=*/6);
        server.Push(ServerConstants::GET_REJOIN_DATA);
    }
    game.WaitFor("DialogMessage", /*mostSeconds=*/2);
    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), ui::Localize("game_ended"));
}

TEST_F(StalledMatch, AnAnswerThatMakesNoSenseIsNoAnswer) {
    Stall();
    // Two actions, and the time of one.
    server.Push(ServerConstants::GET_REJOIN_DATA,
                net::Object()
                    .PutInt(ServerKeys::kSecondsPassed, 30)
                    .PutStringArray(ServerKeys::kMissedActions, {RollRelay(0, 3, 1), RollRelay(1, 2, 0)})
                    .PutIntArray(ServerKeys::kMissedTimes, {1}));
    game.Wait(4.9);
    EXPECT_FALSE(game.IsShown("DialogNetworkDelay"));
    game.WaitFor("DialogNetworkDelay", /*mostSeconds=*/0.2);
    EXPECT_FALSE(game.IsShown("DialogMessage"));
}

// After the server has said what the board missed, a board that stops again asks again.
TEST_F(StalledMatch, EveryStallIsAskedAbout) {
    Stall();
    AnswerRejoin(/*turnSeat=*/0, {RollRelay(0, 6, 0)});
    server.Take(ServerConstants::GET_USER_COUNT);
    WaitForRequest(ServerConstants::GET_USER_COUNT);
    server.Push(ServerConstants::GET_USER_COUNT);
    EXPECT_EQ(
        WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), 1).GetInt(ServerKeys::kLastActionId),
        0);
}

// The server asks this game to play for the seat that is away, again and again, when what it made of the
// game's answer has not come here.
TEST_F(StalledMatch, AHelpAskedForTwiceAsksWhereTheMatchStands) {
    StartMatch({.mySeat = 1});
    AskForHelp(0);
    WaitForRequest(GameCommand(ServerConstants::ROLLED));
    AskForHelp(0);
    EXPECT_EQ(
        WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), 1).GetInt(ServerKeys::kLastActionId),
        -1);
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::ROLLED)).empty());

    AnswerRejoin(/*turnSeat=*/0, {RollRelay(0, 6, 0)});
    EXPECT_TRUE(WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED), 1)
                    .GetString(ServerKeys::kActionString)
                    .starts_with("p06"));
}

// After a rejoin on another seat's turn no countdown runs, and when the relay of what this game played for
// the seat that is away is lost, the server waits for the next seat, which may be this one, and asks nobody.
TEST_F(StalledMatch, AHelpThatMovesNothingIsAskedAbout) {
    StartMatch({.mySeat = 1});
    Restart();
    AnswerRejoin(/*turnSeat=*/0);
    AskForHelp(0);
    WaitForRequest(GameCommand(ServerConstants::ROLLED));
    EXPECT_EQ(
        WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), 6).GetInt(ServerKeys::kLastActionId),
        -1);
    AnswerRejoin(/*turnSeat=*/1, {RollRelay(0, 2, 1)});
    game.WaitUntil([this] { return game.Match().isMyTurn; });
}

// A match on a line that spoils what the server sends.
using FaultyLine = ScriptedGame;

TEST_F(FaultyLine, ARelayThatComesTwiceIsPlayedOnce) {
    StartMatch({.mySeat = 1});
    Relay(RollRelay(0, 3, 1));
    --actionCount;
    Relay(RollRelay(0, 3, 1));
    game.Wait(3);
    EXPECT_EQ(MatchDriver().actionID, 0);
    EXPECT_TRUE(game.Match().isMyTurn);
    EXPECT_FALSE(game.IsShown("DialogWrongMessage"));
}

// Once the server has said that nothing was missed, no countdown runs, and a relay in order that cannot be
// played is all that comes: the board asks about the action that was spoilt on its way.
class SpoiltRelay : public StalledMatch {
protected:
    void SetUp() override {
        Stall();
        AnswerRejoin(/*turnSeat=*/0);
        Relay("r0");
        EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), 1)
                      .GetInt(ServerKeys::kLastActionId),
                  -1);
        actionCount = 0;
    }
};

TEST_F(SpoiltRelay, IsAskedAboutAndPlayedAsTheServerSays) {
    AnswerRejoin(/*turnSeat=*/1, {RollRelay(0, 3, 1)});
    game.WaitUntil([this] { return game.Match().isMyTurn; });
    EXPECT_EQ(MatchDriver().actionID, 0);
    EXPECT_EQ(server.connections, 1);
}

TEST_F(SpoiltRelay, WhatTheServerSaysCannotBePlayedEitherLeadsToARejoin) {
    AnswerRejoin(/*turnSeat=*/1, {"r0"});
    game.WaitFor("DialogWrongMessage", /*mostSeconds=*/1);
    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
}

}  // namespace
}  // namespace hangars

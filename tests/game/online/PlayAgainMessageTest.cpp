/*
 * Lets a private message that asks for another match reach the game in five situations and checks
 * whether the game follows it. Each case logs in to a new run, sets the game type and last
 * opponent, opens the join page, and only then sends the message. The verdict is read from what
 * the game does next: a new request for the player's record and a change of game type mean that
 * the message was taken.
 */
#include "ScriptedGame.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using PlayAgainMessage = ScriptedGame;

// Player ids are public: a stranger's room must not carry off a player who is looking for a match.
TEST_F(PlayAgainMessage, IsTakenOnlyFromTheLastOpponentWhileTheTwoAgree) {
    constexpr int kOpponent = 31;
    constexpr int kStranger = 99;
    const struct {
        const char* what;
        GameType gameType;
        int opponent;
        int sender;
        bool isTaken;
    } cases[] = {
        {"a stranger's, during a quick match", GameType::QuickPlay, -1, kStranger, false},
        {"the last opponent's, during a quick match", GameType::QuickPlay, kOpponent, kOpponent, false},
        {"a stranger's, while waiting for the opponent's", GameType::PlayAgainInvitee, kOpponent, kStranger,
         false},
        {"the opponent's, while waiting for it", GameType::PlayAgainInvitee, kOpponent, kOpponent, true},
        {"the opponent's, to one who invites too", GameType::PlayAgainInvitor, kOpponent, kOpponent, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        game.Kill();
        LogIn();
        State().gameType = each.gameType;
        State().replayOpponentID = each.opponent;
        State().currentRoomGroup = std::make_shared<RoomGroup>("1#G1#a#b#c#200#100#N#T", "");
        game.The<GUIMainMenu>().SwitchPage(game.The<GUIJoinRoom>(), /*isMoveToLeftSide=*/true);
        // Every type but the invitee must first get through its own request and into a room; the
        // invitee is left on the page, waiting for the message.
        if (each.gameType != GameType::PlayAgainInvitee) {
            WaitForRequest(ServerConstants::GET_MY_RECORD);
            server.Push(ServerConstants::GET_MY_RECORD,
                        net::Object().PutLong(ServerKeys::kServerCoins, 5000));
            server.AdmitToRoom();
        }
        game.Settle();
        // Drops the requests made so far, so one found after the message can only be its effect.
        server.Take(ServerConstants::GET_MY_RECORD);

        server.Send(
            net::MessageType::PrivateMessage,
            net::Object()
                .PutString(net::keys::kText, ServerConstants::PLAYAGAIN_ROOM)
                .PutObject(net::keys::kUser, net::ToObject(net::User{each.sender, "20000001"}))
                .PutObject(net::keys::kParams, net::Object()
                                                   .PutInt(ServerKeys::kRoomId, 77)
                                                   .PutString(ServerKeys::kPlayAgainPassword, "pa1")));
        game.Settle();

        EXPECT_EQ(!server.Take(ServerConstants::GET_MY_RECORD).empty(), each.isTaken);
        // Taking the message makes even an invitor an invitee; otherwise the type must stay as the
        // case set it.
        EXPECT_EQ(State().gameType, each.isTaken ? GameType::PlayAgainInvitee : each.gameType);
    }
}

}  // namespace
}  // namespace hangars

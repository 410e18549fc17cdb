/*
 * Follows the game's connection to a scripted server from the first guest login through refusals,
 * timeouts and lost lines to the traffic that needs a login. A test sets the server's door, login
 * data or error code, lets the game launch, retry or drop, and then compares the dialogs shown
 * with the messages the server received. Time passes only by stepping or waiting, so limits are
 * checked just before and just after they fall due.
 */
#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/MiniGamesSFSBaseController.h"
#include "game/online/SmartFoxController.h"
#include "game/services/AdsUtil.h"
#include "game/services/MiniGameUtil.h"
#include "game/services/PrefsUtil.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using net::MessageType;
using Door = ScriptedServer::Door;

class Connection : public ScriptedGame {
protected:
    SmartFoxController& Controller() { return game.The<SmartFoxController>(); }

    // Taking the logins also removes them from the server's record, so each call sees only those
    // since the last one. Without any it gives an empty object.
    net::Object LastLogin() {
        const std::vector<net::Object> logins = server.Take(MessageType::Login);
        return logins.empty() ? net::Object() : logins.back();
    }
};

TEST_F(Connection, AGuestKeepsTheIdThatTheServerGives) {
    LogIn();
    const net::Object first = LastLogin();
    EXPECT_EQ(first.GetString(net::keys::kName), "guest");
    EXPECT_EQ(first.GetObject(net::keys::kParams), net::Object()
                                                       .PutInt("ve", 25)
                                                       .PutString("cc", "")
                                                       .PutString("dt", "A")
                                                       .PutString("di", "")
                                                       .PutBool("rl", false)
                                                       .PutString("pw", "blankcred0"));
    EXPECT_EQ(State().GetOriginalPID(), ScriptedServer::kPlayerId);

    // The id kept from the guest login now serves as the login name, and the country code and room
    // groups are left out of the parameters.
    Controller().RetryConnection(/*forceReconnect=*/true);
    game.Settle();
    const net::Object second = LastLogin();
    EXPECT_EQ(second.GetString(net::keys::kName), ScriptedServer::kPlayerId);
    EXPECT_FALSE(second.GetObject(net::keys::kParams).ContainsKey(ServerKeys::kCountryCode));
    EXPECT_FALSE(second.GetObject(net::keys::kParams).ContainsKey(ServerKeys::kRoomGroups));
}

TEST_F(Connection, TheLoginDataMakeThePlayer) {
    server.loginData.PutBool(ServerKeys::kIsAdFree, true).PutInt(ServerKeys::kCheckedDays, 4);
    // The four counts differ so that a swapped pair would be noticed: throwItemsCountList holds
    // eggs, bombs, dung and tomatoes in that order.
    server.loginData.PutInt(ServerKeys::kEggs, 1)
        .PutInt(ServerKeys::kBombs, 2)
        .PutInt(ServerKeys::kDung, 3)
        .PutInt(ServerKeys::kTomatoes, 4);
    LogIn();

    EXPECT_EQ(State().me->nickname, "Amelia");
    EXPECT_EQ(State().me->photoId, "avatar_grey");
    EXPECT_EQ(State().GetCoinsFromSave(), 5000);
    EXPECT_EQ(State().throwItemsCountList, (std::array{1, 2, 3, 4}));
    EXPECT_EQ(State().CheckedDays, 4);
    EXPECT_EQ(State().availableRoomGroups.size(), 1U);
    EXPECT_FALSE(AdsUtil::GetInstance().displayAds);
    EXPECT_FALSE(game.IsShown("DialogLoading"));

    game.Settle();
    EXPECT_EQ(game.device.EventLines().back(), "login user_id=10000001 version=2.5.0");
}

TEST_F(Connection, ATamperedIdIsPutBackBeforeAnyLogin) {
    LogIn();
    PrefsUtil::SaveValue(PrefsUtil::UserId, "99999999");
    game.Step();
    // Clears the first login from the record. Otherwise the check after the launch would find it
    // and could not show that the tampered id was never sent.
    LastLogin();

    Launch();
    Acknowledge("account_wrong");
    EXPECT_TRUE(LastLogin().IsEmpty());

    Controller().RetryConnection(/*forceReconnect=*/false);
    EXPECT_EQ(LastLogin().GetString(net::keys::kName), ScriptedServer::kPlayerId);
    // One connection is the first login and the other is the retry; the launch with the wrong id
    // made none.
    EXPECT_EQ(server.connections, 2);
}

TEST_F(Connection, ARefusedLoginSaysWhy) {
    Launch();
    for (const auto& [code, key] : std::map<int, std::string>{{3, "login_fail"},
                                                              {4, "user_banned"},
                                                              {6, "already_logged_in"},
                                                              {7, "max_conn"},
                                                              {8, "server_mainten"}}) {
        server.loginError = code;
        Controller().RetryConnection(/*forceReconnect=*/false);
        Acknowledge(key);
    }
    EXPECT_FALSE(State().isLoggedIn);
}

TEST_F(Connection, ARefusalIsMentionedOnlyToSomebodyWhoWantsToPlayOnline) {
    server.door = Door::Refusing;
    Launch();
    game.Settle();
    EXPECT_FALSE(game.IsShown("DialogMessage") || game.IsShown("DialogLoading"));

    game.Tap("BtnOnline");
    game.WaitFor("DialogMessage");
    // The door opens before the message is dismissed, because dismissing it tries again at once
    // and leads on to the rooms without another tap.
    server.door = Door::Open;
    Acknowledge("fail_to_connect");
    game.WaitFor("GUIRooms");
}

TEST_F(Connection, AnAttemptEndsAfterTenSecondsWhichIncludeTheBackground) {
    server.door = Door::Silent;
    Launch();
    game.Wait(10.4);
    EXPECT_TRUE(game.IsShown("DialogLoading"));
    game.Wait(0.2);
    EXPECT_FALSE(game.IsShown("DialogLoading"));
    EXPECT_EQ(State().smartFox, nullptr);

    // Both pauses exceed the ten seconds, but they end the attempt differently. After 30 seconds
    // it is still marked as connecting until the next step finds 0.5 + 30 seconds gone, while
    // after 61 seconds OnPausedEvent ends it immediately.
    for (const float seconds : {30.F, 61.F}) {
        Controller().RetryConnection(/*forceReconnect=*/false);
        game.Wait(0.5);
        Controller().OnPausedEvent(seconds);
        EXPECT_EQ(Controller().isConnecting, seconds < 60);
        game.Step();
        EXPECT_FALSE(Controller().isConnecting);
    }
}

TEST_F(Connection, WithoutInternetNothingIsTried) {
    game.device.reachability = platform::Reachability::NotReachable;
    Launch();
    game.Tap("BtnOnline");
    Acknowledge("no_connection");
    EXPECT_EQ(server.connections, 0);
}

TEST_F(Connection, TheGateComesDownWhenTheWayBackToAMatchFails) {
    StartMatch({});
    // The door has to be silent before the drop, so that the way back gets no answer. The gate is
    // still up after 5 seconds and gone after 11, once the ten seconds of the attempt have run
    // out.
    server.door = Door::Silent;
    server.Drop("reset");
    Acknowledge("conn_lost");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
    game.Wait(5);
    EXPECT_TRUE(game.IsShown("GUIGate"));
    game.Wait(6);
    EXPECT_TRUE(game.CanTap("BtnOnline"));
}

TEST_F(Connection, FreeCoinsWaitForTheLoginAndTheLastWishCounts) {
    LogIn();
    server.Drop("reset");
    game.Step();
    auto& menu = game.The<MainMenuSFSController>();
    menu.AddFreeCoins(/*reconnectIfNeeded=*/true, "bkr", 1000);
    menu.AddFreeCoins(/*reconnectIfNeeded=*/true, "daw", 500);
    game.Settle();

    // The second wish replaced the first, so only the 500 of "daw" is sent. Both wishes shared one
    // reconnection, which makes two connections with the first login.
    EXPECT_EQ(server.Take(ServerConstants::ADD_FREE_COINS),
              std::vector{
                  net::Object().PutString(ServerKeys::kFreeCoinKind, "daw").PutInt(ServerKeys::kCoins, 500)});
    EXPECT_EQ(server.connections, 2);
}

TEST_F(Connection, InvitationsAreAskedAboutInTheMenuAndRefusedInAMatch) {
    const net::Object invitation =
        net::Object()
            .PutInt(net::keys::kId, 5)
            .PutObject(net::keys::kParams, net::Object().PutString(ServerKeys::kNickname, "[b]Fuck[/b]"));
    // A refusal repeats the invitation's id and carries reply 1. The same answer is expected from
    // the player's button and from the game itself during a match.
    const std::vector refusal{net::Object().PutInt(net::keys::kId, 5).PutInt(net::keys::kReply, 1)};
    LogIn();
    server.Send(MessageType::Invite, invitation);
    game.WaitFor("DialogMessage");
    // The nickname comes from another player, so its markup is removed and the swear word masked
    // before it is shown.
    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), "Fxxk" + ui::Localize("fd_invited_msg"));
    game.Tap("DialogMessage/Button2");
    game.Settle();
    EXPECT_EQ(server.Take(MessageType::InvitationReply), refusal);

    StartMatch({});
    server.Send(MessageType::Invite, invitation);
    server.Send(MessageType::ModeratorMessage, net::Object().PutString(net::keys::kText, "Closing at ten"));
    game.Step();
    EXPECT_EQ(server.Take(MessageType::InvitationReply), refusal);
    EXPECT_EQ(game.TextOf("DialogTopMessage/LblMessage"), "Closing at ten");
}

TEST_F(Connection, AnInvitationThatMatchmakingHasOvertakenIsRefused) {
    LogIn();
    server.Send(MessageType::Invite, net::Object().PutInt(net::keys::kId, 5));
    game.WaitFor("DialogMessage");
    EnterRoom({});
    // This is the button that does not refuse, but the player has entered a room since the
    // question appeared. The game therefore answers with reply 1 and leaves the quick match as it
    // was.
    game.Tap("DialogMessage/Button1");
    game.Settle();

    EXPECT_EQ(server.Take(MessageType::InvitationReply),
              std::vector{net::Object().PutInt(net::keys::kId, 5).PutInt(net::keys::kReply, 1)});
    EXPECT_EQ(State().gameType, GameType::QuickPlay);
    EXPECT_TRUE(game.IsShown("GUIJoinRoom"));
}

struct CountingMiniGame : MiniGamesSFSBaseController {
    void OnExtensionResponse(const net::Event& /*evt*/) override { ++replies; }
    void TellServerKeepAlive() override { ++keepAlives; }

    int replies = 0;
    int keepAlives = 0;
};

TEST_F(Connection, AMiniGameHearsRepliesWhileItIsOpenAndIsRemindedEachMinute) {
    LogIn();
    auto& miniGame = Scene::Get().CreateRoot("MiniGame").Add<CountingMiniGame>();
    server.Push(ServerConstants::LW_GET_SETTINGS);
    // This step delivers the first reply while no mini game is open, so it goes uncounted. Without
    // it both replies would arrive after the type is set, and the count would be 2.
    game.Step();
    MiniGameUtil::GetInstance().currentMiniGameType = MiniGameType::LuckyWheel;
    server.Push(ServerConstants::LW_GET_SETTINGS);
    // Just over a minute, so exactly one reminder falls due.
    game.Wait(61);

    EXPECT_EQ(miniGame.replies, 1);
    EXPECT_EQ(miniGame.keepAlives, 1);
}

}  // namespace
}  // namespace hangars

#include <gtest/gtest.h>

#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "net/MemoryNetwork.h"
#include "net/Message.h"
#include "support/Driver.h"
#include "support/ServerRoute.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using namespace std::string_literals;
using net::MessageType;

std::optional<net::Message> Read(const std::string& payload) { return net::DecodeMessage(payload); }

bool IsLoginAnswer(const std::string& payload) {
    const auto message = Read(payload);
    return message && (message->type == MessageType::Login || message->type == MessageType::LoginError);
}

bool LoseLoginAnswers(std::string& payload) { return !IsLoginAnswer(payload); }

// The smallest login reply there is: one without a user.
bool SpoilLoginAnswers(std::string& payload) {
    if (IsLoginAnswer(payload)) payload = "\1\0"s;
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

TEST_F(DeadEnd, ALoginAnsweredWithoutAUserHasFailed) {
    route.filter = SpoilLoginAnswers;
    route.Launch();
    EXPECT_EQ(Dismiss(), ui::Localize("login_fail"));
    EXPECT_TRUE(game.CanTap("GUIMainMenu/BtnLocal"));

    // The server has let a guest in on that connection, and would take no other login on it.
    route.filter = nullptr;
    game.Tap("GUIMainMenu/BtnOnline");
    game.WaitFor("GUIRooms");
    EXPECT_TRUE(StateOf(game).isLoggedIn);
}

TEST_F(DeadEnd, PlayAfterALostConnectionCanAlwaysBeGivenUp) {
    for (const auto& [spoil, message] : {std::pair{ServerRoute::Filter(LoseLoginAnswers), "fail_to_connect"},
                                         {SpoilLoginAnswers, "login_fail"}}) {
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

}  // namespace
}  // namespace hangars

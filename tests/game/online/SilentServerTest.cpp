#include <gtest/gtest.h>

#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "net/TlsNetwork.h"
#include "server/support/PollUntil.h"
#include "support/Driver.h"
#include "support/MuteServer.h"
#include "support/ServerRoute.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using server::PollUntil;
using Sends = MuteServer::Sends;

constexpr Sends kBothKinds[] = {Sends::Heartbeats, Sends::OneByteASecond};

std::string NameOf(Sends sends) { return sends == Sends::Heartbeats ? "Heartbeats" : "OneByteASecond"; }

}  // namespace

void PrintTo(MuteServer::Sends sends, std::ostream* out) { *out << NameOf(sends); }

namespace {

// Frames that take no time, so that only the network moves.
void WaitForConnection(Driver& game) {
    PollUntil([&game] { return StateOf(game).IsConnected(); }, [&game] { game.StepAlone(0); });
}

bool HasMessage(Driver& game, const char* key) {
    return game.IsShown("DialogMessage") && game.TextOf("DialogMessage/LblMessage") == ui::Localize(key);
}

// A game whose server, or the server that it turns to once it has lost the first, takes the connection over
// real TLS and then never answers.
class SilentServer : public testing::TestWithParam<Sends> {
protected:
    void TurnToTheMuteServer() { route.Divert(network, "127.0.0.1", mute.Port()); }

    MuteServer mute{GetParam()};
    net::TlsNetwork network{mute.CertificatePem()};
    TestServer server;
    Driver game{{.server = &server, .launches = false}};
    ServerRoute route{game};
};

TEST_P(SilentServer, ALoginThatIsNeverAnsweredLetsThePlayerGo) {
    TurnToTheMuteServer();
    route.Launch();
    game.Wait(0.6);
    WaitForConnection(game);
    game.Wait(10.5);
    EXPECT_FALSE(game.IsShown("DialogLoading"));
    EXPECT_TRUE(game.CanTap("GUIMainMenu/BtnLocal"));

    game.Tap("GUIMainMenu/BtnOnline");
    game.Wait(0.4);
    WaitForConnection(game);
    game.Wait(10.5);
    EXPECT_TRUE(HasMessage(game, "fail_to_connect"));
    // The mute server counts a connection once its own side of the handshake is done, which can come after
    // the game's.
    PollUntil([this] { return mute.Connections() >= 2; }, [] {});
    EXPECT_EQ(mute.Connections(), 2);
}

TEST_P(SilentServer, PlayAfterALostConnectionCanBeGivenUp) {
    route.Launch();
    game.WaitUntil([] { return GameUtil::GetInstance().isLoggedIn; });
    game.Tap("GUIMainMenu/BtnOnline");
    game.WaitFor("GUIRooms");
    game.Link().Cut();
    game.Wait(1);
    TurnToTheMuteServer();
    game.Tap("RoomItem00/BtnPlay");
    game.Wait(0.4);
    WaitForConnection(game);

    game.WaitUntil([this] { return game.CanTap("DialogMessage/Button2"); }, 11);
    EXPECT_TRUE(HasMessage(game, "fail_to_connect"));
    game.Tap("DialogMessage/Button2");
    game.Settle();
    EXPECT_FALSE(game.IsShown("GUIGate"));
    EXPECT_TRUE(game.CanTap("RoomItem00/BtnPlay"));
}

INSTANTIATE_TEST_SUITE_P(, SilentServer, testing::ValuesIn(kBothKinds),
                         [](const auto& info) { return NameOf(info.param); });

// A peer that sends bytes and never a whole frame is given up as soon as one that sends nothing.
TEST(SilentServerLink, ATrickleOfBytesDoesNotKeepAConnectionAlive) {
    const MuteServer mute(Sends::OneByteASecond);
    net::TlsNetwork network(mute.CertificatePem());
    const std::shared_ptr<net::Client> client = net::Client::Create(network, "token");
    std::string lost;
    const net::Subscription onLost = client->Subscribe(
        net::EventType::ConnectionLost, [&lost](const net::Event& event) { lost = event.reason; });
    client->Connect({.host = "127.0.0.1", .port = mute.Port()});

    PollUntil([&] { return client->IsConnected(); }, [&] { client->ProcessEvents(); });
    PollUntil([&] { return !lost.empty(); }, [&] { client->ProcessEvents(); });

    EXPECT_EQ(lost, "timeout");
}

}  // namespace
}  // namespace hangars

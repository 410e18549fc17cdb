/*
 * Runs the client on an in-memory network whose time the test moves, so minutes of silence cost
 * nothing. The fixture is also the server's handler and echoes every payload that is not empty, so
 * a request comes back as a response with the same command. Pass moves the network first and then
 * lets the client process its events, which the recorded subscriptions turn into lines of `log`.
 */
#include <gmock/gmock.h>

#include "net/Client.h"
#include "net/MemoryNetwork.h"
#include "net/Message.h"

namespace hangars::net {
namespace {

using namespace std::string_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A client that is connected to a server which sends every message back.
class ClientTest : public ::testing::Test, public Listener::Handler {
protected:
    ClientTest() {
        // The handler has to be in place before Connect, so that OnConnected can note serverEnd
        // during the first Pass.
        network.SetHandler(this);
        Record(EventType::ConnectionLost, [](const Event& event) { return "lost: " + event.reason; });
        Record(EventType::ConnectionResume, [](const Event&) { return "resumed"s; });
        Record(EventType::ExtensionResponse, [](const Event& event) { return event.cmd; });
        client->Connect({});
        Pass(0);
    }

    void Record(EventType type, std::string (*describe)(const Event&)) {
        subscriptions.push_back(client->Subscribe(
            type, [this, describe](const Event& event) { log.push_back(describe(event)); }));
    }

    void Pass(int milliseconds) {
        network.Advance(milliseconds);
        client->ProcessEvents();
    }

    void OnConnected(ConnectionId connection, std::string_view /*address*/) override {
        serverEnd = connection;
    }
    void OnReceived(ConnectionId connection, std::string_view payload) override {
        if (!payload.empty()) network.Send(connection, payload);
    }
    void OnLost(ConnectionId /*connection*/) override { hasServerLostIt = true; }

    MemoryNetwork network;
    MemoryLink& link = network.AddLink();
    // Needs link, and link needs network, so the three are declared in this order; the client is
    // also destroyed before the network.
    std::shared_ptr<Client> client = Client::Create(link, "token");
    std::vector<Subscription> subscriptions;
    std::vector<std::string> log;
    ConnectionId serverEnd = 0;
    bool hasServerLostIt = false;
};

TEST_F(ClientTest, HeartbeatsKeepAnIdleConnectionOpen) {
    // Ten minutes, sixty times as long as a dead peer may go unnoticed.
    Pass(600'000);

    EXPECT_TRUE(client->IsConnected());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(ClientTest, AGapIsFollowedByResumeAndLosesNothing) {
    // Six seconds are too short for a timeout. The request made meanwhile is kept, and its answer
    // follows the resume event.
    link.Stall(6000);
    client->SendExtensionRequest("one");

    Pass(7000);

    EXPECT_THAT(log, ElementsAre("resumed", "one"));
}

TEST_F(ClientTest, BothEndsNoticeADeadPeerWithinTenSeconds) {
    link.Stall(60'000);

    Pass(10'000);

    EXPECT_THAT(log, ElementsAre("lost: timeout"));
    EXPECT_FALSE(client->IsConnected());
    EXPECT_TRUE(hasServerLostIt);
}

TEST_F(ClientTest, UnevenDelaysKeepTheOrder) {
    link.SetDelay(0, 900);
    for (const char* command : {"1", "2", "3", "4", "5"}) client->SendExtensionRequest(command);

    // With at most 900 ms each way, 3000 ms are enough for all five answers.
    Pass(3000);

    EXPECT_THAT(log, ElementsAre("1", "2", "3", "4", "5"));
}

TEST_F(ClientTest, ARefusedConnectionIsAConnectionEventWithoutSuccess) {
    // Subscribed after the fixture's own connection was reported, so the log holds the second
    // attempt alone.
    Record(EventType::Connection, [](const Event& event) { return event.success ? "yes"s : "no"s; });
    link.SetDown(true);

    client->Connect({});
    Pass(0);

    EXPECT_THAT(log, ElementsAre("no"));
}

TEST_F(ClientTest, AMalformedMessageLosesTheConnection) {
    network.Send(serverEnd, "\3\xFF");

    Pass(0);

    EXPECT_THAT(log, ElementsAre("lost: malformed message"));
}

TEST_F(ClientTest, AHandlerMayUnsubscribeOthersAndLetGoOfTheClient) {
    // Drops the fixture's recorders, which leaves only the two subscriptions made here.
    subscriptions.clear();
    subscriptions.push_back(client->Subscribe(EventType::ExtensionResponse, [this](const Event& event) {
        // The handler ends its own subscription and lets go of the client, then goes on to use
        // event and log. The client therefore has to keep the handler, the event and itself alive
        // until the call returns.
        subscriptions.clear();
        client.reset();
        log.push_back(event.cmd);
    }));
    Record(EventType::ExtensionResponse, [](const Event&) { return "unsubscribed"s; });
    client->SendExtensionRequest("one");
    client->SendExtensionRequest("two");

    Pass(0);
    // client is null by now, so Pass, which calls it, can't be used again. Moving the network
    // alone tells the server of the loss.
    network.Advance(0);

    EXPECT_THAT(log, ElementsAre("one"));
    EXPECT_TRUE(hasServerLostIt);
}

}  // namespace
}  // namespace hangars::net

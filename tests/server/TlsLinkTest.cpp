#include <atomic>
#include <thread>

#include <gmock/gmock.h>

#include "net/Client.h"
#include "net/Message.h"
#include "net/TlsListener.h"
#include "net/TlsNetwork.h"
#include "server/config/Certificate.h"
#include "server/config/ServerSettings.h"
#include "server/support/PollUntil.h"

namespace hangars::server {
namespace {

// A game's client on a real TLS port of its own. The port counts the heartbeats it hears, and answers any
// request with a reply far larger than a request may be.
class TlsLink : public testing::Test, public net::Listener::Handler {
protected:
    TlsLink() {
        listener.SetHandler(this);
        client->Connect({.host = "127.0.0.1", .port = listener.Port()});
        WaitUntil([this] { return client->IsConnected() || hasClientLost; });
    }

    ~TlsLink() override {
        client->Disconnect();
        listener.Stop();
        thread.join();
    }

    void WaitUntil(const std::function<bool()>& isDone) {
        PollUntil(isDone, [this] { client->ProcessEvents(); });
    }

    // On the port's thread.
    void OnConnected(net::ConnectionId /*connection*/, std::string_view /*address*/) override {}
    void OnReceived(net::ConnectionId connection, std::string_view payload) override {
        if (payload.empty()) {
            ++beatsHeard;
        } else {
            listener.Send(connection, net::EncodeMessage(net::MessageType::Extension,
                                                         net::Object()
                                                             .PutString(net::keys::kCommand, "big")
                                                             .PutObject(net::keys::kParams, reply)));
        }
    }
    void OnLost(net::ConnectionId /*connection*/) override { hasPortLost = true; }

    const Certificate certificate = Certificate::Make();
    const net::Object reply = net::Object().PutString(net::keys::kText, std::string(200 * 1024, 'x'));
    net::TlsListener listener{"127.0.0.1", 0, certificate.certificatePem, certificate.privateKeyPem,
                              ServerSettings().network.handshakeTimeout};
    std::thread thread{[this] { listener.Run(/*tickMilliseconds=*/100, [] {}); }};
    std::atomic<int> beatsHeard = 0;
    std::atomic<bool> hasPortLost = false;

    net::TlsNetwork network{certificate.certificatePem};
    std::shared_ptr<net::Client> client = net::Client::Create(network, "token");
    bool hasClientLost = false;
    std::optional<net::Object> received;
    const net::Subscription onLost = client->Subscribe(
        net::EventType::ConnectionLost, [this](const net::Event& /*event*/) { hasClientLost = true; });
    const net::Subscription onReply = client->Subscribe(
        net::EventType::ExtensionResponse, [this](const net::Event& event) { received = event.params; });
};

// Four beats take twelve seconds, and either end gives up a peer that it has not heard for nine.
TEST_F(TlsLink, AnIdleConnectionOutlivesTheDeadPeerTimeOnHeartbeatsInBothDirections) {
    WaitUntil([this] { return beatsHeard >= 4 || hasClientLost || hasPortLost; });

    EXPECT_TRUE(client->IsConnected());
    EXPECT_FALSE(hasClientLost);
    EXPECT_FALSE(hasPortLost);
}

TEST_F(TlsLink, AReplyFarLargerThanARequestArrivesWhole) {
    client->SendExtensionRequest("big?");

    WaitUntil([this] { return received || hasClientLost; });

    EXPECT_EQ(received, reply);
}

}  // namespace
}  // namespace hangars::server

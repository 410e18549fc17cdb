#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Listener.h"
#include "net/Message.h"
#include "server/core/Context.h"

namespace hangars::server {

// The message that answers an extension request, or that a room pushes. It is encoded once for all receivers.
std::string EncodeResponse(std::string_view code, net::Object params = {});

// One connection and, once it has logged in, its user. Peers owns it.
class Peer {
public:
    struct QuickJoin {
        std::string groupId;
        std::string excludedName;
    };
    // The opponent of a match that has just ended, after one of the two has asked for another.
    struct PlayAgain {
        int opponentId;
        Milliseconds until;
    };

    Peer(Context& context, net::Listener& listener, net::ConnectionId connection, std::string_view address);

    void Send(std::string_view payload) const { listener_.Send(connection, payload); }
    void Send(net::MessageType type, const net::Object& body) const;
    void SendError(net::MessageType type, int code, std::string_view text) const;
    void SendError(net::MessageType type, net::RequestError error) const;

    bool IsLoggedIn() const { return !user.name.empty(); }
    // One line in the server log, such as "refused a login: the server is full", with the peer's address and,
    // once it has logged in, its id. It must hold nothing that the peer sent.
    void LogIncident(std::string_view what) const;
    // Counts one message against the connection's allowance. False when the peer is flooding.
    bool TakeAllowance();

    const net::ConnectionId connection;
    const std::string address;
    net::User user;
    bool isLoggingIn = false;
    int roomId = net::kNoRoom;
    std::optional<QuickJoin> failedQuickJoin;
    std::vector<int> invitationIds;
    std::optional<PlayAgain> playAgain;
    Timer loginTimer;
    Lifetime lifetime;

private:
    Context& context_;
    net::Listener& listener_;
    // In thousandths of a message, so that a millisecond refills a whole number of them.
    std::int64_t allowance_;
    Milliseconds refilledAt_;
};

}  // namespace hangars::server

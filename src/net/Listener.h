#pragma once

#include <cstdint>
#include <string_view>

namespace hangars::net {

// Never used twice by one listener.
using ConnectionId = std::uint64_t;

// The server's end of all its connections. Send and Close never call the handler back, so the handler may use
// them at any point; both ignore a connection that is gone.
class Listener {
public:
    class Handler {
    public:
        // `address` is the peer's IP address as text, such as "127.0.0.1" or "2001:db8::7".
        virtual void OnConnected(ConnectionId connection, std::string_view address) = 0;
        // A heartbeat is an empty payload.
        virtual void OnReceived(ConnectionId connection, std::string_view payload) = 0;
        // The peer hung up, fell silent, broke the framing or stopped reading. It does not follow Close.
        virtual void OnLost(ConnectionId connection) = 0;

    protected:
        ~Handler() = default;
    };

    virtual ~Listener() = default;

    // Without a handler new connections are refused.
    virtual void SetHandler(Handler* handler) = 0;
    virtual void Send(ConnectionId connection, std::string_view payload) = 0;
    // Hangs up after what has been sent.
    virtual void Close(ConnectionId connection) = 0;
};

}  // namespace hangars::net

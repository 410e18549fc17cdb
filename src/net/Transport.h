#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace hangars::net {

struct TransportEvent {
    enum class Kind { Connected, ConnectFailed, Received, Resumed, Lost };

    Kind kind;
    std::string data;  // The frame's payload, or why the connection failed or was lost.
};

// The player's end of one connection, which carries whole frames in order and watches the peer's heartbeat.
// A Client owns it. No call blocks, and nothing is called back: what happens waits for Poll.
class Transport {
public:
    // Closes the connection, after what has been sent.
    virtual ~Transport() = default;

    virtual void Send(std::string_view payload) = 0;
    virtual std::optional<TransportEvent> Poll() = 0;
};

// Where connections come from: TlsNetwork in the game, a MemoryLink in tests and simulations.
class Network {
public:
    virtual ~Network() = default;

    // The transport's first event is Connected or ConnectFailed.
    virtual std::unique_ptr<Transport> Connect(const std::string& host, int port) = 0;
};

}  // namespace hangars::net

#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/Listener.h"
#include "net/Transport.h"

namespace hangars::net {

class MemoryConnection;
class MemoryNetwork;

// One device's way to the server in a MemoryNetwork, which owns it, and the faults that can be put on it.
class MemoryLink final : public Network {
public:
    MemoryLink(MemoryNetwork& network, std::string address)
        : network_(network), address_(std::move(address)) {}

    // The IP address that the server sees for the link's connections.
    const std::string& Address() const { return address_; }

    std::unique_ptr<Transport> Connect(const std::string& host, int port) override;

    // Each way takes between the two times, chosen anew for every frame. Frames never overtake each other.
    void SetDelay(int minMilliseconds, int maxMilliseconds);
    // Nothing gets through for that long, and nothing is lost. A long stall is a dead peer to both ends.
    void Stall(int milliseconds);
    // Breaks the link's connections: what is under way is lost, and both ends are told.
    void Cut();
    // While it is down, attempts to connect are refused.
    void SetDown(bool isDown) { isDown_ = isDown; }

    // The frames of the link's connections that have been sent, either way, and not yet handed to their end.
    int FramesInFlight() const;

private:
    friend class MemoryConnection;
    friend class MemoryNetwork;

    MemoryNetwork& network_;
    std::string address_;
    int minDelay_ = 0;
    int maxDelay_ = 0;
    std::int64_t stalledUntil_ = 0;
    bool isDown_ = false;
};

// A network inside one process, with no thread and a clock of its own, for tests and simulations. It uses the
// framing and the heartbeats of real connections, and one seed gives one run. The server listens on it, each
// player connects through a link, and nothing moves except in Advance.
class MemoryNetwork final : public Listener {
public:
    explicit MemoryNetwork(std::uint64_t seed = 0);
    ~MemoryNetwork() override;

    // Without an address the link gets one of its own, in 10.0.0.0/8.
    MemoryLink& AddLink(std::string address = {});
    // Moves the clock, then delivers what is due. Without delays, a request and its reply take one call.
    void Advance(int milliseconds);

    // Taking the handler away, or changing it, breaks every connection, as a server's crash would.
    void SetHandler(Handler* handler) override;
    void Send(ConnectionId connection, std::string_view payload) override;
    void Close(ConnectionId connection) override;

private:
    friend class MemoryConnection;
    friend class MemoryLink;

    std::int64_t ArrivalTime(const MemoryLink& link);

    std::uint64_t randomState_;
    std::int64_t now_ = 0;
    Handler* handler_ = nullptr;
    ConnectionId lastId_ = 0;
    std::vector<std::unique_ptr<MemoryLink>> links_;
    std::map<ConnectionId, std::shared_ptr<MemoryConnection>> connections_;  // Shared with the transports.
};

}  // namespace hangars::net

/*
 * Runs simulated links on one clock. Connecting registers a MemoryConnection under a new id, and
 * Advance moves the time and steps every connection, which is when packets arrive. The map and the
 * transport share a connection: the map drops it once both ends are closed, while the transport
 * can still poll the events that remain. All delays draw on one random state, so the same seed and
 * the same calls repeat a run.
 */
#include "net/MemoryNetwork.h"

#include <fmt/core.h>

#include "net/MemoryConnection.h"

namespace hangars::net {
namespace {

// A long Advance goes in steps, so that heartbeats are exchanged on the way.
constexpr int kLongestStep = 250;

class MemoryTransport final : public Transport {
public:
    explicit MemoryTransport(std::shared_ptr<MemoryConnection> connection)
        : connection_(std::move(connection)) {}
    ~MemoryTransport() override { connection_->CloseClient(); }

    void Send(std::string_view payload) override { connection_->SendFromClient(payload); }
    std::optional<TransportEvent> Poll() override { return connection_->Poll(); }

private:
    std::shared_ptr<MemoryConnection> connection_;
};

}  // namespace

// Always returns a transport, even while the link is down. Success or refusal comes later as an
// event, after Advance.
std::unique_ptr<Transport> MemoryLink::Connect(const std::string& /*host*/, int /*port*/) {
    const ConnectionId id = ++network_.lastId_;
    auto connection = std::make_shared<MemoryConnection>(id, *this);
    network_.connections_.emplace(id, connection);
    return std::make_unique<MemoryTransport>(std::move(connection));
}

void MemoryLink::SetDelay(int minMilliseconds, int maxMilliseconds) {
    minDelay_ = minMilliseconds;
    // Keeps the range in ArrivalTime at one or more, so its remainder never divides by zero.
    // SetDelay(50, 20) means exactly 50.
    maxDelay_ = std::max(minMilliseconds, maxMilliseconds);
}

// An end time, not a sum: a later call replaces an earlier one, and Stall(0) lifts it.
void MemoryLink::Stall(int milliseconds) { stalledUntil_ = network_.now_ + milliseconds; }

void MemoryLink::Cut() {
    for (const auto& [id, connection] : network_.connections_) {
        if (&connection->Link() == this) connection->Cut();
    }
}

int MemoryLink::FramesInFlight() const {
    int frames = 0;
    for (const auto& [id, connection] : network_.connections_) {
        if (&connection->Link() == this) frames += connection->FramesInFlight();
    }
    return frames;
}

MemoryNetwork::MemoryNetwork(std::uint64_t seed) : randomState_(seed) {}

MemoryNetwork::~MemoryNetwork() {
    for (const auto& [id, connection] : connections_) connection->Orphan();
}

MemoryLink& MemoryNetwork::AddLink(std::string address) {
    if (address.empty()) {
        const std::size_t n = links_.size() + 1;
        address = fmt::format("10.{}.{}.{}", (n >> 16) & 0xff, (n >> 8) & 0xff, n & 0xff);
    }
    return *links_.emplace_back(std::make_unique<MemoryLink>(*this, std::move(address)));
}

void MemoryNetwork::Advance(int milliseconds) {
    // The body runs at least once, so Advance(0) delivers what is already due. Advance(600) takes
    // steps of 250, 250 and 100.
    do {
        const int step = std::min(milliseconds, kLongestStep);
        milliseconds -= step;
        now_ += step;
        // The server goes first, so that a reply without delay reaches the client in the same
        // step. Erasing waits until both loops are done, as handlers may close connections during
        // them.
        for (const auto& [id, connection] : connections_) connection->StepServer();
        for (const auto& [id, connection] : connections_) connection->StepClient();
        std::erase_if(connections_, [](const auto& entry) { return entry.second->IsOver(); });
    } while (milliseconds > 0);
}

void MemoryNetwork::SetHandler(Handler* handler) {
    for (const auto& [id, connection] : connections_) connection->DropServer();
    handler_ = handler;
}

void MemoryNetwork::Send(ConnectionId connection, std::string_view payload) {
    if (const auto found = connections_.find(connection); found != connections_.end()) {
        found->second->SendFromServer(payload);
    }
}

void MemoryNetwork::Close(ConnectionId connection) {
    if (const auto found = connections_.find(connection); found != connections_.end())
        found->second->CloseServer();
}

std::int64_t MemoryNetwork::ArrivalTime(const MemoryLink& link) {
    // A linear congruential generator; its upper half is the good one.
    randomState_ = randomState_ * 6364136223846793005U + 1442695040888963407U;
    const auto draw = static_cast<std::int64_t>(randomState_ >> 32);
    // With delays of 20 to 30 and a draw of 25, 25 % 11 is 3, so the packet arrives 23 after now.
    return now_ + link.minDelay_ + draw % (link.maxDelay_ - link.minDelay_ + 1);
}

}  // namespace hangars::net

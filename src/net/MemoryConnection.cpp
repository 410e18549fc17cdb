/*
 * Plays both ends of a connection as two inboxes of timed packets: sending fills the other end's
 * inbox, and a step takes out what is due. Opening works the same way: the constructor posts Open
 * to the server's end, which answers with Open or Close. The client's events queue up until Poll,
 * while the server's handler is called straight from StepServer.
 */
#include "net/MemoryConnection.h"

namespace hangars::net {

MemoryConnection::MemoryConnection(ConnectionId id, MemoryLink& link)
    : id_(id), link_(link), connectDeadline_(Now() + Heartbeat::kConnectTimeout) {
    Post(server_, Packet::Kind::Open);
}

std::optional<TransportEvent> MemoryConnection::Poll() {
    if (events_.empty()) return std::nullopt;
    TransportEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

int MemoryConnection::FramesInFlight() const {
    int frames = 0;
    for (const End* end : {&client_, &server_}) {
        if (end->state != State::Closed) frames += static_cast<int>(end->inbox.size());
    }
    return frames;
}

void MemoryConnection::StepServer() {
    // The handler may close this end during the loop. TakeArrived then returns nothing, which ends
    // it.
    while (const std::optional<Packet> packet = TakeArrived(server_)) {
        if (packet->kind == Packet::Kind::Close) return LoseServer();
        if (packet->kind == Packet::Kind::Open) AcceptOrRefuse();
        server_.heartbeat.OnHeard(Now());
        server_.decoder.Feed(packet->bytes);
        // A data packet holds exactly one frame, so one Next is enough. An Open packet has no
        // bytes and yields nothing, so a refusal for want of a handler does not reach the null
        // pointer.
        if (const auto payload = server_.decoder.Next()) link_.network_.handler_->OnReceived(id_, *payload);
    }
    if (server_.state != State::Open) return;
    if (server_.decoder.IsBroken() || server_.heartbeat.IsPeerDead(Now())) return LoseServer();
    if (server_.heartbeat.IsBeatDue(Now())) SendFromServer({});
}

void MemoryConnection::StepClient() {
    while (const std::optional<Packet> packet = TakeArrived(client_)) {
        if (packet->kind == Packet::Kind::Close) return LoseClient("closed");
        if (packet->kind == Packet::Kind::Open) {
            client_.state = State::Open;
            // Starts the count at the moment of connecting. With the default start of 0, a
            // connection opened at 20000 would at once report a gap below.
            client_.heartbeat = Heartbeat(Now());
            events_.push_back({TransportEvent::Kind::Connected});
        }
        if (client_.heartbeat.OnHeard(Now())) events_.push_back({TransportEvent::Kind::Resumed});
        client_.decoder.Feed(packet->bytes);
        // An empty payload is a heartbeat: it has counted as heard above, but makes no event.
        if (const auto payload = client_.decoder.Next(); payload && !payload->empty()) {
            events_.push_back({TransportEvent::Kind::Received, std::string(*payload)});
        }
    }
    if (client_.state == State::Opening && Now() >= connectDeadline_) LoseClient("timeout");
    if (client_.state != State::Open) return;
    if (client_.decoder.IsBroken()) return LoseClient("oversized frame");
    if (client_.heartbeat.IsPeerDead(Now())) return LoseClient("timeout");
    if (client_.heartbeat.IsBeatDue(Now())) SendFromClient({});
}

void MemoryConnection::Cut() {
    for (End* end : {&client_, &server_}) {
        // Clearing comes first, or the Close would be lost too. It takes the link's delay, and
        // each end stays as it was until it arrives.
        end->inbox.clear();
        Post(*end, Packet::Kind::Close);
    }
}

void MemoryConnection::DropServer() {
    // An end that is still opening is left alone, so its attempt meets whichever handler is set
    // when the Open packet arrives.
    if (server_.state == State::Open) CloseServer();
}

// With both ends closed, Send and Close return before they use the link, so a transport may
// outlive the network.
void MemoryConnection::Orphan() { client_.state = server_.state = State::Closed; }

void MemoryConnection::Post(End& to, Packet::Kind kind, std::string bytes) {
    to.inbox.push_back({kind, link_.network_.ArrivalTime(link_), std::move(bytes)});
}

std::optional<MemoryConnection::Packet> MemoryConnection::TakeArrived(End& end) {
    if (end.state == State::Closed || end.inbox.empty()) return std::nullopt;
    // Only the front packet is considered, which keeps the order: if arrivals are 120 and then 90,
    // the second waits until 120.
    if (Now() < std::max(end.inbox.front().arrival, link_.stalledUntil_)) return std::nullopt;
    Packet packet = std::move(end.inbox.front());
    end.inbox.pop_front();
    return packet;
}

void MemoryConnection::Send(End& from, End& to, std::string_view payload) {
    if (from.state != State::Open) return;
    std::string bytes;
    AppendFrame(payload, bytes);
    Post(to, Packet::Kind::Data, std::move(bytes));
    from.heartbeat.OnSent(Now());
}

void MemoryConnection::Close(End& from, End& to) {
    if (from.state == State::Closed) return;
    from.state = State::Closed;
    Post(to, Packet::Kind::Close);
}

void MemoryConnection::AcceptOrRefuse() {
    Listener::Handler* handler = link_.network_.handler_;
    if (!handler || link_.isDown_) return CloseServer();
    // The end is open, and the client's Open is posted, before the handler hears of it, so a reply
    // sent from OnConnected goes out and arrives after the Open.
    server_.state = State::Open;
    server_.heartbeat = Heartbeat(Now());
    Post(client_, Packet::Kind::Open);
    handler->OnConnected(id_, link_.Address());
}

void MemoryConnection::LoseServer() {
    // Read before closing changes it. A Cut can remove the Open packet, and then the handler never
    // knew this connection and is not told of its loss.
    const bool wasOpen = server_.state == State::Open;
    CloseServer();
    if (wasOpen) link_.network_.handler_->OnLost(id_);
}

void MemoryConnection::LoseClient(std::string reason) {
    const bool wasOpen = client_.state == State::Open;
    CloseClient();
    events_.push_back(
        {wasOpen ? TransportEvent::Kind::Lost : TransportEvent::Kind::ConnectFailed, std::move(reason)});
}

}  // namespace hangars::net

#pragma once

#include <deque>

#include "net/Frames.h"
#include "net/Heartbeat.h"
#include "net/MemoryNetwork.h"

namespace hangars::net {

// Both ends of one connection in a MemoryNetwork and the packets between them. The network and the player's
// transport share it.
class MemoryConnection {
public:
    MemoryConnection(ConnectionId id, MemoryLink& link);

    const MemoryLink& Link() const { return link_; }
    bool IsOver() const { return client_.state == State::Closed && server_.state == State::Closed; }
    // What still waits in the inboxes of ends that will read it.
    int FramesInFlight() const;

    void SendFromClient(std::string_view payload) { Send(client_, server_, payload); }
    void SendFromServer(std::string_view payload) { Send(server_, client_, payload); }
    void CloseClient() { Close(client_, server_); }
    void CloseServer() { Close(server_, client_); }
    std::optional<TransportEvent> Poll();

    // Each hands one end what has arrived, and minds its heartbeat.
    void StepServer();
    void StepClient();

    void Cut();
    // The server's end vanishes without its handler being told.
    void DropServer();
    // The network is going away, and must not be touched again.
    void Orphan();

private:
    enum class State { Opening, Open, Closed };

    struct Packet {
        enum class Kind { Open, Data, Close };

        Kind kind;
        std::int64_t arrival = 0;
        std::string bytes;
    };

    struct End {
        FrameDecoder decoder;
        State state = State::Opening;
        Heartbeat heartbeat;
        std::deque<Packet> inbox;
    };

    std::int64_t Now() const { return link_.network_.now_; }
    void Post(End& to, Packet::Kind kind, std::string bytes = {});
    std::optional<Packet> TakeArrived(End& end);
    void Send(End& from, End& to, std::string_view payload);
    void Close(End& from, End& to);
    void AcceptOrRefuse();
    void LoseServer();
    void LoseClient(std::string reason);

    ConnectionId id_;
    MemoryLink& link_;
    std::int64_t connectDeadline_;
    End client_{FrameDecoder(kMaxReplySize)};
    End server_{FrameDecoder(kMaxRequestSize)};
    std::deque<TransportEvent> events_;
};

}  // namespace hangars::net

/*
 * Plays the server's side of a connection in memory. What the game sends arrives in Receive, which
 * queues the fixed replies to a login, a room search, a join or a leave, and then keeps the
 * message until a test takes it. Those replies share one queue with whatever a test pushes or
 * drops, and the game's transport polls that queue one event at a time, in the order of queuing.
 */
#include "ScriptedServer.h"

#include "rules/ServerConstants.h"

namespace hangars {
namespace {

using rules::ServerKeys;

using net::MessageType;
using Kind = net::TransportEvent::Kind;
namespace keys = net::keys;

// The search and the join both answer with this room, so the id 42 that the game finds is also the
// id it enters.
net::Object TheRoom() { return net::ToObject(net::Room{.id = 42, .name = "G1_1", .groupId = "G1"}); }

}  // namespace

class ScriptedServer::Line final : public net::Transport {
public:
    explicit Line(ScriptedServer& server) : server_(server) {}

    // Receive runs inside the game's own call, but its replies reach the game only at a later
    // Poll.
    void Send(std::string_view payload) override { server_.Receive(*net::DecodeMessage(payload)); }

    std::optional<net::TransportEvent> Poll() override {
        if (server_.outgoing_.empty()) return std::nullopt;
        net::TransportEvent event = std::move(server_.outgoing_.front());
        server_.outgoing_.pop_front();
        return event;
    }

private:
    ScriptedServer& server_;
};

ScriptedServer::ScriptedServer() {
    loginData.PutString(ServerKeys::kNickname, "Amelia")
        .PutLong(ServerKeys::kCoins, 5000)
        .PutIntArray(ServerKeys::kGameRecords, {3, 2, 1});
    loginData.PutStringArray(ServerKeys::kRoomGroups, {"1#G1#Flight School#a#b#200#100#N#T"});
}

std::unique_ptr<net::Transport> ScriptedServer::Connect(const std::string& /*host*/, int /*port*/) {
    ++connections;
    // What was still queued for the last connection must not come out of the new one. A Silent
    // door then queues nothing, so the game holds a line that has neither connected nor failed.
    outgoing_.clear();
    if (door != Door::Silent)
        outgoing_.push_back({door == Door::Open ? Kind::Connected : Kind::ConnectFailed});
    return std::make_unique<Line>(*this);
}

void ScriptedServer::Receive(net::Message message) {
    if (message.type == MessageType::Login && loginError) {
        Send(MessageType::LoginError, net::Object().PutInt(keys::kCode, *loginError));
    } else if (message.type == MessageType::Login) {
        Send(MessageType::Login, net::Object()
                                     .PutObject(keys::kUser, net::ToObject(net::User{kUserId, kPlayerId}))
                                     .PutObject(keys::kParams, loginData));
    } else if (message.type == MessageType::FindRooms) {
        Send(MessageType::FindRooms, net::Object().PutObjectArray(keys::kRooms, {TheRoom()}));
    } else if (message.type == MessageType::JoinRoom) {
        AdmitToRoom();
    } else if (message.type == MessageType::LeaveRoom) {
        Send(MessageType::LeaveRoom, message.body);
    }
    // This comes last because the reply to LeaveRoom still reads the body that is moved away here.
    // Answered messages are kept as well, so a test can also take a login or a join.
    received_.push_back(std::move(message));
}

void ScriptedServer::Send(MessageType type, const net::Object& body) {
    outgoing_.push_back({Kind::Received, net::EncodeMessage(type, body)});
}

void ScriptedServer::Push(std::string_view code, net::Object params) {
    Send(MessageType::Extension,
         net::Object().PutString(keys::kCommand, code).PutObject(keys::kParams, std::move(params)));
}

void ScriptedServer::AdmitToRoom() { Send(MessageType::JoinRoom, TheRoom()); }

void ScriptedServer::Drop(std::string reason) { outgoing_.push_back({Kind::Lost, std::move(reason)}); }

std::vector<net::Object> ScriptedServer::Take(MessageType type) {
    std::vector<net::Object> taken;
    // The predicate collects while it removes; messages of other types stay for a later Take.
    std::erase_if(received_, [&](const net::Message& message) {
        if (message.type == type) taken.push_back(message.body);
        return message.type == type;
    });
    return taken;
}

std::vector<net::Object> ScriptedServer::Take(std::string_view command) {
    std::vector<net::Object> taken;
    std::erase_if(received_, [&](const net::Message& message) {
        const bool isWanted = message.body.GetString(keys::kCommand) == command;
        if (isWanted) taken.push_back(message.body.GetObject(keys::kParams));
        return isWanted;
    });
    return taken;
}

}  // namespace hangars

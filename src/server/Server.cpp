/*
 * Turns the listener's events into actions on peers, rooms and invitations. A new connection
 * passes MakeRoomFor and becomes a Peer with a deadline for its login; its messages go through the
 * allowance, the decoder and Dispatch; and a lost or misbehaving one ends in Drop. Tick drives the
 * timers, the login deadline among them, so it has to be called regularly.
 */
#include "server/Server.h"

#include <fmt/core.h>

#include "server/config/ServerSettings.h"
#include "server/rooms/Room.h"

namespace hangars::server {
Server::Server(const ServerSettings& settings, net::Listener& listener, Jobs& jobs, Accounts& accounts,
               const Clock& clock, Random& random)
    : listener_(listener), context_{settings, accounts, clock, random, jobs} {
    listener_.SetHandler(this);
}

// Host destroys its server before its listener, so the listener must forget this handler first.
Server::~Server() { listener_.SetHandler(nullptr); }

void Server::Tick() {
    // Timers go first, so a room that one of them closes is destroyed in the same tick.
    context_.timers.FireDue();
    rooms_.DestroyClosed();
}

// Null both for an unknown room and for a room without a match.
const Match* Server::FindMatch(int roomId) const {
    const Room* room = rooms_.Find(roomId);
    return room ? room->GetMatch() : nullptr;
}

void Server::OnConnected(net::ConnectionId connection, std::string_view address) {
    const std::string from(address);
    // A null answer means that there is room, and another peer may have been dropped to make it.
    if (const char* why = MakeRoomFor(from)) {
        context_.incidents.Note(from, fmt::format("refused a connection: {}", why));
        return listener_.Close(connection);
    }
    Peer& peer = peers_.Add(context_, listener_, connection, from);
    peer.loginTimer.Start(context_.settings.login.timeout,
                          [this, &peer] { Drop(peer, "did not log in in time"); });
}

void Server::OnReceived(net::ConnectionId connection, std::string_view payload) {
    Peer* peer = peers_.FindByConnection(connection);
    if (!peer) return;
    // Comes before the check for an empty payload, so empty messages use up the allowance too.
    if (!peer->TakeAllowance()) return Drop(*peer, "sent messages faster than allowed");
    if (payload.empty()) return;
    const std::optional<net::Message> message = net::DecodeMessage(payload);
    if (!message) return Drop(*peer, "sent a message that cannot be read");
    // Dispatch returns false just from its default case, which has not touched the peer, so the
    // reference still holds here.
    if (!Dispatch(*peer, *message)) Drop(*peer, "sent a kind of message that no game sends");
}

void Server::OnLost(net::ConnectionId connection) {
    if (Peer* peer = peers_.FindByConnection(connection)) Drop(*peer);
}

bool Server::Dispatch(Peer& peer, const net::Message& message) {
    using Type = net::MessageType;
    // The game does ask for a few things without checking that its login went through.
    if (!peer.IsLoggedIn() && message.type != Type::Login) return true;

    const net::Object& request = message.body;
    switch (message.type) {
        case Type::Login:
            LogIn(peer, request);
            break;
        case Type::Extension:
            HandleExtensionRequest(peer, request);
            break;
        case Type::CreateRoom:
            rooms_.Create(peer, net::ReadRoomSettings(request));
            break;
        case Type::JoinRoom:
            rooms_.Join(peer, request);
            break;
        case Type::QuickJoin:
            rooms_.QuickJoin(peer, request);
            break;
        case Type::LeaveRoom:
            rooms_.Leave(peer, request.GetInt(net::keys::kId, net::kNoRoom));
            break;
        case Type::FindRooms:
            rooms_.Search(peer, request);
            break;
        case Type::FindUsers:
            FindUsers(peer, request);
            break;
        case Type::Invite:
            invitations_.Invite(peer, request);
            break;
        case Type::InvitationReply:
            invitations_.Answer(peer, request);
            break;
        case Type::PrivateMessage:
            PassOnPrivateMessage(peer, request);
            break;
        default:
            return false;
    }
    return true;
}

const char* Server::MakeRoomFor(const std::string& address) {
    const NetworkSettings& limits = context_.settings.network;
    // This limit counts logged-in peers as well, and nobody is pushed out for it.
    if (peers_.ConnectionCount() >= limits.maxConnections)
        return "the server has no place for more connections";
    // Behind one address there may be a whole school, so a crowd from there only pushes out its own.
    const int own = peers_.StrangerCount(address);
    if (own >= limits.unauthenticatedPerAddress) {
        Drop(*peers_.OldestStranger(address), "made room for a newer connection from its address");
        return nullptr;
    }
    if (peers_.StrangerCount() < limits.maxUnauthenticated) return nullptr;
    // The address that holds the most gives up its oldest, unless this one holds as many.
    const std::string busiest = peers_.BusiestStrangerAddress();
    // Suppose the busiest address has 5 waiting. A newcomer whose address has 4 replaces one of
    // them, but one whose address has 5 is refused, or two equally busy addresses could go on
    // pushing each other out. Passing this line also means that the busiest has at least one to
    // drop.
    if (peers_.StrangerCount(busiest) <= own) return "too many connections are waiting to log in";
    Drop(*peers_.OldestStranger(busiest), "made room for a connection from another address");
    return nullptr;
}

void Server::Drop(Peer& peer, std::string_view why) {
    // Logged first, because the peer is gone after the other Drop.
    peer.LogIncident(fmt::format("dropped: {}", why));
    Drop(peer);
}

// Removing the peer comes last, since the steps before it still read its connection and room.
// Callers must not use the reference afterwards.
void Server::Drop(Peer& peer) {
    listener_.Close(peer.connection);
    rooms_.Leave(peer, peer.roomId);
    peers_.Remove(peer);
}

}  // namespace hangars::server

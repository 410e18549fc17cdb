#include "server/Server.h"

#include "server/config/ServerSettings.h"
#include "server/rooms/Room.h"

namespace hangars::server {
namespace {

// A connection that has not logged in by then only takes up a place.
constexpr Milliseconds kLoginTimeout = kMinute;

}  // namespace

Server::Server(const ServerSettings& settings, net::Listener& listener, Jobs& jobs, Accounts& accounts,
               const Clock& clock, Random& random)
    : listener_(listener), context_{settings, accounts, clock, random, jobs} {
    listener_.SetHandler(this);
}

Server::~Server() { listener_.SetHandler(nullptr); }

void Server::Tick() {
    context_.timers.FireDue();
    rooms_.DestroyClosed();
}

const Match* Server::FindMatch(int roomId) const {
    const Room* room = rooms_.Find(roomId);
    return room ? room->GetMatch() : nullptr;
}

void Server::OnConnected(net::ConnectionId connection) {
    if (peers_.ConnectionCount() >= context_.settings.network.maxConnections)
        return listener_.Close(connection);
    Peer& peer = peers_.Add(context_, listener_, connection);
    peer.loginTimer.Start(kLoginTimeout, [this, &peer] { Drop(peer); });
}

void Server::OnReceived(net::ConnectionId connection, std::string_view payload) {
    Peer* peer = peers_.FindByConnection(connection);
    if (!peer) return;
    if (!peer->TakeAllowance()) return Drop(*peer);
    if (payload.empty()) return;
    const std::optional<net::Message> message = net::DecodeMessage(payload);
    if (!message || !Dispatch(*peer, *message)) Drop(*peer);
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

void Server::Drop(Peer& peer) {
    listener_.Close(peer.connection);
    rooms_.Leave(peer, peer.roomId);
    peers_.Remove(peer);
}

}  // namespace hangars::server

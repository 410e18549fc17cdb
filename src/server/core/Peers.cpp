#include "server/core/Peers.h"

namespace hangars::server {

Peer& Peers::Add(Context& context, net::Listener& listener, net::ConnectionId connection) {
    return byConnection_.try_emplace(connection, context, listener, connection).first->second;
}

void Peers::LogIn(Peer& peer, const std::string& name) {
    peer.user = {.id = ++lastUserId_, .name = name};
    byUserId_[peer.user.id] = &peer;
    byName_[name] = &peer;
}

void Peers::Remove(const Peer& peer) {
    byUserId_.erase(peer.user.id);
    byName_.erase(peer.user.name);
    byConnection_.erase(net::ConnectionId{peer.connection});
}

Peer* Peers::FindByConnection(net::ConnectionId connection) {
    const auto found = byConnection_.find(connection);
    return found == byConnection_.end() ? nullptr : &found->second;
}

Peer* Peers::FindByUserId(int userId) const {
    const auto found = byUserId_.find(userId);
    return found == byUserId_.end() ? nullptr : found->second;
}

Peer* Peers::FindByName(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

}  // namespace hangars::server

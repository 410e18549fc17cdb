#include "server/core/Peers.h"

namespace hangars::server {

Peer& Peers::Add(Context& context, net::Listener& listener, net::ConnectionId connection,
                 std::string_view address) {
    Peer& peer = byConnection_.try_emplace(connection, context, listener, connection, address).first->second;
    ++strangersByAddress_[peer.address];
    return peer;
}

void Peers::LogIn(Peer& peer, const std::string& name) {
    peer.user = {.id = ++lastUserId_, .name = name};
    byUserId_[peer.user.id] = &peer;
    byName_[name] = &peer;
    Uncount(strangersByAddress_, peer.address);
    ++usersByAddress_[peer.address];
}

void Peers::Remove(const Peer& peer) {
    if (peer.IsLoggedIn()) {
        byUserId_.erase(peer.user.id);
        byName_.erase(peer.user.name);
        Uncount(usersByAddress_, peer.address);
    } else {
        Uncount(strangersByAddress_, peer.address);
    }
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

int Peers::CountOf(const Counts& counts, const std::string& address) {
    const auto found = counts.find(address);
    return found == counts.end() ? 0 : found->second;
}

void Peers::Uncount(Counts& counts, const std::string& address) {
    const auto found = counts.find(address);
    if (found != counts.end() && --found->second <= 0) counts.erase(found);
}

}  // namespace hangars::server

/*
 * Holds the connected peers in one map and keeps indexes into it by user id, name and address. A
 * peer counts as a stranger of its address from Add until LogIn, which moves it to the users of
 * that address. Remove takes it out of whichever side it is on. The indexes have to change
 * together with the main map, or they would point at a peer that is gone.
 */
#include "server/core/Peers.h"

#include <algorithm>

namespace hangars::server {

Peer& Peers::Add(Context& context, net::Listener& listener, net::ConnectionId connection,
                 std::string_view address) {
    // The peer is built in place and never moves: an unordered_map keeps its elements where they
    // are even when it rehashes. The pointers in the other maps rely on that.
    Peer& peer = byConnection_.try_emplace(connection, context, listener, connection, address).first->second;
    strangersByAddress_[peer.address].insert(connection);
    return peer;
}

void Peers::LogIn(Peer& peer, const std::string& name) {
    // Ids count up from 1 and are not handed out again after a removal, so an old id cannot find a
    // newer user. Call this once for a peer: a second call would count its address twice and leave
    // its former id and name in the maps.
    peer.user = {.id = ++lastUserId_, .name = name};
    byUserId_[peer.user.id] = &peer;
    byName_[name] = &peer;
    ForgetStranger(peer);
    ++usersByAddress_[peer.address];
}

void Peers::Remove(const Peer& peer) {
    if (peer.IsLoggedIn()) {
        byUserId_.erase(peer.user.id);
        byName_.erase(peer.user.name);
        Uncount(usersByAddress_, peer.address);
    } else {
        ForgetStranger(peer);
    }
    // This comes last, because `peer` lives in this map and is destroyed here. The key is a copy,
    // so that erase does not work from a reference into the element it destroys.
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

int Peers::StrangerCount(const std::string& address) const {
    const auto found = strangersByAddress_.find(address);
    return found == strangersByAddress_.end() ? 0 : static_cast<int>(found->second.size());
}

Peer* Peers::OldestStranger(const std::string& address) {
    const auto found = strangersByAddress_.find(address);
    // The set has a first element, since ForgetStranger drops an address together with its last
    // stranger.
    return found == strangersByAddress_.end() ? nullptr : FindByConnection(*found->second.begin());
}

std::string Peers::BusiestStrangerAddress() const {
    // This walks all addresses that have strangers. Among equals the winner depends on the map's
    // order, which is unspecified.
    const auto busiest = std::ranges::max_element(strangersByAddress_, {},
                                                  [](const auto& entry) { return entry.second.size(); });
    return busiest == strangersByAddress_.end() ? std::string() : busiest->first;
}

void Peers::ForgetStranger(const Peer& peer) {
    const auto found = strangersByAddress_.find(peer.address);
    if (found == strangersByAddress_.end()) return;
    found->second.erase(peer.connection);
    if (found->second.empty()) strangersByAddress_.erase(found);
}

int Peers::CountOf(const Counts& counts, const std::string& address) {
    const auto found = counts.find(address);
    return found == counts.end() ? 0 : found->second;
}

void Peers::Uncount(Counts& counts, const std::string& address) {
    const auto found = counts.find(address);
    // An address that falls from 1 to 0 is erased, so the map does not grow with every address
    // ever seen.
    if (found != counts.end() && --found->second <= 0) counts.erase(found);
}

}  // namespace hangars::server

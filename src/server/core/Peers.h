#pragma once

#include <string>
#include <unordered_map>

#include "server/core/Peer.h"

namespace hangars::server {

// Everybody who is connected, and the ways to look them up. The Server owns it.
class Peers {
public:
    Peer& Add(Context& context, net::Listener& listener, net::ConnectionId connection);
    // Makes the peer the user of that name, which nobody else may be.
    void LogIn(Peer& peer, const std::string& name);
    void Remove(const Peer& peer);

    // Each gives null for nobody.
    Peer* FindByConnection(net::ConnectionId connection);
    Peer* FindByUserId(int userId) const;
    Peer* FindByName(const std::string& name) const;

    int ConnectionCount() const { return static_cast<int>(byConnection_.size()); }
    int UserCount() const { return static_cast<int>(byName_.size()); }

private:
    std::unordered_map<net::ConnectionId, Peer> byConnection_;
    std::unordered_map<int, Peer*> byUserId_;
    std::unordered_map<std::string, Peer*> byName_;
    int lastUserId_ = 0;
};

}  // namespace hangars::server

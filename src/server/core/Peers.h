#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "server/core/Peer.h"

namespace hangars::server {

// Everybody who is connected, and the ways to look them up and count them. The Server owns it.
class Peers {
public:
    Peer& Add(Context& context, net::Listener& listener, net::ConnectionId connection,
              std::string_view address);
    // Makes the peer the user of that name, which nobody else may be.
    void LogIn(Peer& peer, const std::string& name);
    void Remove(const Peer& peer);

    // Each gives null for nobody.
    Peer* FindByConnection(net::ConnectionId connection);
    Peer* FindByUserId(int userId) const;
    Peer* FindByName(const std::string& name) const;

    int ConnectionCount() const { return static_cast<int>(byConnection_.size()); }
    int UserCount() const { return static_cast<int>(byName_.size()); }
    // The connections that have not logged in.
    int StrangerCount() const { return ConnectionCount() - UserCount(); }
    int StrangerCount(const std::string& address) const;
    int UserCount(const std::string& address) const { return CountOf(usersByAddress_, address); }
    // The connection from that address that has waited longest to log in; null for none.
    Peer* OldestStranger(const std::string& address);
    // One of the addresses with the most connections that have not logged in; empty when there are none.
    std::string BusiestStrangerAddress() const;

private:
    using Counts = std::unordered_map<std::string, int>;

    static int CountOf(const Counts& counts, const std::string& address);
    static void Uncount(Counts& counts, const std::string& address);
    void ForgetStranger(const Peer& peer);

    std::unordered_map<net::ConnectionId, Peer> byConnection_;
    std::unordered_map<int, Peer*> byUserId_;
    std::unordered_map<std::string, Peer*> byName_;
    // Oldest first, since connections are numbered in the order in which they came.
    std::unordered_map<std::string, std::set<net::ConnectionId>> strangersByAddress_;
    Counts usersByAddress_;
    int lastUserId_ = 0;
};

}  // namespace hangars::server

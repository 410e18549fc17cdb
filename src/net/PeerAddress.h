#pragma once

#include <string>

struct sockaddr;

namespace hangars::net {

// How the server's ports know a peer, in their limits and in the log. An IPv4 address is itself, also when it
// reaches a socket that listens on IPv6. An IPv6 address counts by its /64, such as "2001:db8:1:2::/64",
// since one host or household is given all of it.
std::string PeerAddress(const sockaddr& address);
// Of a connected socket; "unknown" when it has no peer.
std::string PeerAddressOf(int socket);

}  // namespace hangars::net

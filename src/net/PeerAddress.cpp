/*
 * Turns a socket address into the text by which a peer is counted. PeerAddressOf asks the system
 * who is at the other end and leaves the wording to PeerAddress; whatever cannot be named shares
 * one fallback text.
 */
#include "net/PeerAddress.h"

#include <algorithm>
#include <array>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

namespace hangars::net {
namespace {

constexpr const char* kUnknown = "unknown";
constexpr std::size_t kPrefixBytes = 8;
constexpr std::size_t kMappedPrefix = 12;

std::string Text(int family, const void* bytes) {
    std::array<char, INET6_ADDRSTRLEN> text{};
    return inet_ntop(family, bytes, text.data(), text.size()) ? std::string(text.data()) : kUnknown;
}

}  // namespace

std::string PeerAddress(const sockaddr& address) {
    if (address.sa_family == AF_INET) {
        return Text(AF_INET, &reinterpret_cast<const sockaddr_in&>(address).sin_addr);
    }
    if (address.sa_family != AF_INET6) return kUnknown;
    in6_addr bytes = reinterpret_cast<const sockaddr_in6&>(address).sin6_addr;
    // An IPv4-mapped address keeps its IPv4 part in bytes 12 to 15, so those four alone are
    // printed.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return Text(AF_INET, &bytes.s6_addr[kMappedPrefix]);
    // Clearing bytes 8 to 15 gives all hosts of one /64 the same text.
    std::fill(std::begin(bytes.s6_addr) + kPrefixBytes, std::end(bytes.s6_addr), 0);
    return Text(AF_INET6, &bytes) + "/64";
}

std::string PeerAddressOf(int socket) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    auto* address = reinterpret_cast<sockaddr*>(&storage);
    if (getpeername(socket, address, &size) != 0) return kUnknown;
    return PeerAddress(*address);
}

}  // namespace hangars::net

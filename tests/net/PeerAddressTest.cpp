/*
 * Checks the text by which PeerAddress knows a host: the first 64 bits of an IPv6 address, or the
 * whole of an IPv4 one, even when it comes mapped into IPv6.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>

#include "net/PeerAddress.h"

namespace hangars::net {
namespace {

std::string Known(const char* address) {
    sockaddr_in6 six{.sin6_family = AF_INET6};
    if (inet_pton(AF_INET6, address, &six.sin6_addr) == 1)
        return PeerAddress(reinterpret_cast<sockaddr&>(six));
    sockaddr_in four{.sin_family = AF_INET};
    EXPECT_EQ(inet_pton(AF_INET, address, &four.sin_addr), 1) << address;
    return PeerAddress(reinterpret_cast<sockaddr&>(four));
}

TEST(PeerAddress, AnIpv6HostCountsByItsSlash64AndAnIpv4OneAsItself) {
    const std::pair<const char*, const char*> cases[] = {
        {"192.0.2.7", "192.0.2.7"},
        {"::ffff:127.0.0.1", "127.0.0.1"},
        {"2001:db8:1:2:aaaa:bbbb:cccc:dddd", "2001:db8:1:2::/64"},
        {"2001:db8:1:2::1", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
    };
    for (const auto& [address, known] : cases) EXPECT_EQ(Known(address), known) << address;
}

}  // namespace
}  // namespace hangars::net

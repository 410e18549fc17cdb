#pragma once

#include <string>

#include <asio/ip/tcp.hpp>

#include "net/Message.h"
#include "net/Object.h"
#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"

namespace hangars::siege {

// The address of the players whom a crowd must not keep out.
inline const std::string kPlayerAddress = "127.0.0.1";

// What a game says to log in as `name`, an account or a guest, with its installation's token.
inline net::Object LoginRequest(const std::string& name, const std::string& token) {
    return net::Object()
        .PutString(net::keys::kName, name)
        .PutString(net::keys::kZone, rules::kZoneName)
        .PutString(net::keys::kToken, token)
        .PutObject(net::keys::kParams, net::Object().PutString("pw", server::LoginSettings().sentinel));
}

// Connects from one loopback address to a port on 127.0.0.1, so that a crowd seems to come from many hosts.
template <class Socket>
bool ConnectFrom(Socket& socket, const std::string& from, int port) {
    asio::error_code error;
    socket.open(asio::ip::tcp::v4(), error);
    if (!error) socket.bind({asio::ip::make_address_v4(from), 0}, error);
    if (!error)
        socket.connect({asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}, error);
    return !error;
}

}  // namespace hangars::siege

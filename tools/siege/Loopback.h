#pragma once

#include <string>

#include <asio/ip/tcp.hpp>

namespace hangars::siege {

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

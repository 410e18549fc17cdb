// The plainest Asio server that relays an action: bare-relay CERTIFICATE KEY. It prints its port on
// loopback, pairs connections as they arrive, and sends what one of a pair says to both, without reading it.
#include <array>
#include <cstdio>
#include <cstdlib>
#include <deque>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl.hpp>
#include <asio/write.hpp>

namespace {

using asio::ip::tcp;
using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;
using Acceptor = asio::basic_socket_acceptor<tcp, asio::io_context::executor_type>;

constexpr std::size_t kHeartbeatSize = 4;

struct Connection {
    Connection(Socket socket, asio::ssl::context& context) : stream(std::move(socket), context) {
        asio::error_code ignored;
        stream.next_layer().set_option(tcp::no_delay(true), ignored);
        stream.async_handshake(asio::ssl::stream_base::server, [this](asio::error_code error) {
            if (error) return Close();
            Read();
        });
    }

    // Like any server, it gives back the descriptor of a player who has gone.
    void Close() {
        asio::error_code ignored;
        stream.next_layer().close(ignored);
    }

    void Read() {
        stream.async_read_some(asio::buffer(bytes), [this](asio::error_code error, std::size_t size) {
            if (error) return Close();
            asio::write(stream, asio::buffer(bytes, size), error);
            if (size > kHeartbeatSize && partner)
                asio::write(partner->stream, asio::buffer(bytes, size), error);
            Read();
        });
    }

    asio::ssl::stream<Socket> stream;
    Connection* partner = nullptr;
    std::array<char, 2048> bytes;
};

void Accept(Acceptor& acceptor, asio::ssl::context& context, std::deque<Connection>& connections) {
    acceptor.async_accept([&](const asio::error_code& error, Socket socket) {
        // Out of descriptors, it tries again until a player has gone.
        if (!error) {
            Connection& added = connections.emplace_back(std::move(socket), context);
            if (connections.size() % 2 == 0) {
                added.partner = &connections[connections.size() - 2];
                added.partner->partner = &added;
            }
        }
        Accept(acceptor, context, connections);
    });
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    asio::ssl::context context(asio::ssl::context::tlsv13);
    context.use_certificate_chain_file(argv[1]);
    context.use_private_key_file(argv[2], asio::ssl::context::pem);
    SSL_CTX_set_num_tickets(context.native_handle(), 0);

    asio::io_context io(1);
    Acceptor acceptor(io, {asio::ip::address_v4::loopback(), 0});
    std::deque<Connection> connections;
    Accept(acceptor, context, connections);
    std::printf("%d\n", acceptor.local_endpoint().port());
    std::fflush(stdout);
    io.run();
}

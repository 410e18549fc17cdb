/*
 * Accepts TLS connections on one background thread and sends them bytes that never amount to a
 * message. State owns the acceptor and the io_context, and each connection gets a Talker that,
 * once its handshake is through, runs a reading loop and a sending loop side by side. The handlers
 * all run on that one thread and need no lock; only the count of connections is atomic, as the
 * test reads it from outside.
 */
#include "support/MuteServer.h"

#include <atomic>
#include <thread>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl/context.hpp>
#include <asio/ssl/stream.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>

#include "net/Heartbeat.h"
#include "server/config/Certificate.h"

namespace hangars {
namespace {

using Stream = asio::ssl::stream<asio::ip::tcp::socket>;

// The length of a frame far larger than anything that trickles in while a test lasts.
constexpr char kEndlessFrame[] = {0, 0, 0x10, 0};

// Nobody keeps a list of talkers: each lives through the shared pointers in its pending handlers
// and goes when the last of them ends without starting another. It must be made by make_shared,
// and Begin cannot be part of the constructor, where shared_from_this does not work yet.
class Talker : public std::enable_shared_from_this<Talker> {
public:
    Talker(asio::ip::tcp::socket socket, asio::ssl::context& context, MuteServer::Sends sends,
           std::atomic<int>& connections)
        : stream_(std::move(socket), context),
          timer_(stream_.get_executor()),
          sends_(sends),
          connections_(connections) {}

    void Begin() {
        stream_.async_handshake(Stream::server, [self = shared_from_this()](const asio::error_code& error) {
            // Returning drops the last pointer, which closes the connection uncounted.
            if (error) return;
            ++self->connections_;
            self->Read();
            self->SendLater();
        });
    }

private:
    // What the client says is read and forgotten, so that it never stops for want of room.
    void Read() {
        stream_.async_read_some(asio::buffer(input_),
                                [self = shared_from_this()](const asio::error_code& error, std::size_t) {
                                    if (!error) self->Read();
                                });
    }

    // The next wait starts only when the write is through, so there is never more than one write
    // at a time and `output_` does not change under it. A failed write ends the loop.
    void SendLater() {
        const bool beats = sends_ == MuteServer::Sends::Heartbeats;
        timer_.expires_after(std::chrono::milliseconds(beats ? net::Heartbeat::kInterval : 1000));
        timer_.async_wait([self = shared_from_this(), beats](const asio::error_code& error) {
            if (error) return;
            if (beats) {
                self->output_.assign(4, '\0');
            } else {
                const std::size_t sent = self->bytesSent_++;
                // The first four ticks send the four bytes of the length, and from the fifth on
                // each sends an 'x' of the body.
                self->output_.assign(1, sent < sizeof kEndlessFrame ? kEndlessFrame[sent] : 'x');
            }
            // The buffer only points to `output_`; the captured `self` keeps that alive until the
            // write is done.
            asio::async_write(self->stream_, asio::buffer(self->output_),
                              [self](const asio::error_code& failure, std::size_t) {
                                  if (!failure) self->SendLater();
                              });
        });
    }

    Stream stream_;
    asio::steady_timer timer_;
    MuteServer::Sends sends_;
    std::atomic<int>& connections_;
    std::array<char, 1024> input_{};
    std::string output_;
    std::size_t bytesSent_ = 0;
};

}  // namespace

struct MuteServer::State {
    // The order matters: the context needs its certificate and key before a connection can use it,
    // and the accept must be pending before the thread starts, because run() returns at once when
    // there is nothing to wait for.
    explicit State(Sends sends) : sends(sends) {
        context.use_certificate_chain(asio::buffer(certificate.certificatePem));
        context.use_private_key(asio::buffer(certificate.privateKeyPem), asio::ssl::context::pem);
        Accept();
        thread = std::thread([this] { io.run(); });
    }

    ~State() {
        // Makes run() return even though an accept and timers are still pending; without it the
        // join would wait for ever.
        io.stop();
        thread.join();
    }

    void Accept() {
        acceptor.async_accept([this](const asio::error_code& error, asio::ip::tcp::socket socket) {
            if (error) return;
            // The pointer made here is gone after this line, and the handler that Begin leaves
            // behind keeps the talker. Accept then asks for the next connection, as one call takes
            // only one.
            std::make_shared<Talker>(std::move(socket), context, sends, connections)->Begin();
            Accept();
        });
    }

    const Sends sends;
    const server::Certificate certificate = server::Certificate::Make();
    asio::ssl::context context{asio::ssl::context::tls_server};
    asio::io_context io{1};  // Its connections go with it, before the context that they use.
    // Port 0 lets the system choose a free one, which Port() reads back from the acceptor.
    asio::ip::tcp::acceptor acceptor{io, {asio::ip::address_v4::loopback(), 0}};
    std::atomic<int> connections = 0;
    std::thread thread;
};

MuteServer::MuteServer(Sends sends) : state_(std::make_unique<State>(sends)) {}

MuteServer::~MuteServer() = default;

int MuteServer::Port() const { return state_->acceptor.local_endpoint().port(); }

const std::string& MuteServer::CertificatePem() const { return state_->certificate.certificatePem; }

int MuteServer::Connections() const { return state_->connections; }

}  // namespace hangars

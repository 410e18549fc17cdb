#include "net/TlsListener.h"

#include <csignal>
#include <stdexcept>
#include <unordered_map>

#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <fmt/core.h>

#include "net/TlsConnection.h"

namespace hangars::net {
namespace {

// Accepting fails when the process is out of file descriptors. Trying again at once would only spin.
constexpr std::chrono::milliseconds kAcceptRetry(100);

// An IPv4 peer of a port that listens on IPv6 is shown in its IPv4 form, so that it counts as the same
// address.
std::string AddressOf(const TlsConnection::Socket& socket) {
    asio::error_code error;
    asio::ip::address address = socket.remote_endpoint(error).address();
    if (error) return "unknown";
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        address = asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6());
    }
    return address.to_string();
}

}  // namespace

struct TlsListener::Loop {
    asio::ssl::context context = TlsConnection::MakeContext();
    asio::io_context io{1};
    asio::basic_socket_acceptor<asio::ip::tcp, asio::io_context::executor_type> acceptor{io};
    asio::steady_timer acceptRetry{io};
    asio::steady_timer ticker{io};
    asio::signal_set signals{io};
    Handler* handler = nullptr;
    ConnectionId lastId = 0;
    std::unordered_map<ConnectionId, std::shared_ptr<Connection>> connections;
};

class TlsListener::Connection final : public TlsConnection {
public:
    Connection(Loop& loop, ConnectionId id, Socket socket)
        : TlsConnection(std::move(socket), loop.context, kMaxRequestSize), loop_(loop), id_(id) {}

    void Start() {
        LimitOpening(Heartbeat::kDeadAfter);
        Handshake(TlsSession::Side::Server);
    }

private:
    void OnFrame(std::string_view payload) override { loop_.handler->OnReceived(id_, payload); }

    void OnFailed(std::string /*reason*/) override {
        loop_.connections.erase(id_);
        loop_.handler->OnLost(id_);
    }

    Loop& loop_;
    ConnectionId id_;
};

TlsListener::TlsListener(const std::string& address, int port, const std::string& certificatePem,
                         const std::string& privateKeyPem)
    : loop_(std::make_unique<Loop>()) {
    try {
        loop_->context.use_certificate_chain(asio::buffer(certificatePem));
        loop_->context.use_private_key(asio::buffer(privateKeyPem), asio::ssl::context::pem);
        asio::ip::tcp::resolver resolver(loop_->io);
        const asio::ip::tcp::endpoint endpoint =
            *resolver.resolve(address, std::to_string(port), asio::ip::tcp::resolver::numeric_service)
                 .begin();
        loop_->acceptor.open(endpoint.protocol());
        loop_->acceptor.set_option(asio::socket_base::reuse_address(true));
        loop_->acceptor.bind(endpoint);
        loop_->acceptor.listen();
    } catch (const asio::system_error& error) {
        throw std::runtime_error(
            fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
    }
    Accept();
}

TlsListener::~TlsListener() = default;

int TlsListener::Port() const { return loop_->acceptor.local_endpoint().port(); }

void TlsListener::Run(int tickMilliseconds, const std::function<void()>& tick) {
    TickLater(tickMilliseconds, tick);
    loop_->io.run();
}

void TlsListener::Post(std::function<void()> task) { asio::post(loop_->io, std::move(task)); }

void TlsListener::Stop() { loop_->io.stop(); }

void TlsListener::StopOnSignals() {
    loop_->signals.add(SIGTERM);
    loop_->signals.add(SIGINT);
    loop_->signals.async_wait([this](const asio::error_code& /*error*/, int /*signal*/) { Stop(); });
}

void TlsListener::SetHandler(Handler* handler) {
    for (const auto& [id, connection] : loop_->connections) connection->Close();
    loop_->connections.clear();
    loop_->handler = handler;
}

void TlsListener::Send(ConnectionId connection, std::string_view payload) {
    if (const auto found = loop_->connections.find(connection); found != loop_->connections.end()) {
        found->second->Send(payload);
    }
}

void TlsListener::Close(ConnectionId connection) {
    if (const auto node = loop_->connections.extract(connection)) node.mapped()->Close();
}

void TlsListener::Accept() {
    loop_->acceptor.async_accept([this](const asio::error_code& error, TlsConnection::Socket socket) {
        if (error) {
            loop_->acceptRetry.expires_after(kAcceptRetry);
            loop_->acceptRetry.async_wait([this](const asio::error_code& /*error*/) { Accept(); });
            return;
        }
        if (loop_->handler) {
            // The handler hears of it before the handshake, so that its limit counts these connections too.
            const ConnectionId id = ++loop_->lastId;
            const std::string address = AddressOf(socket);
            const auto connection = std::make_shared<Connection>(*loop_, id, std::move(socket));
            loop_->connections.emplace(id, connection);
            connection->Start();
            loop_->handler->OnConnected(id, address);
        }
        Accept();
    });
}

void TlsListener::TickLater(int milliseconds, const std::function<void()>& tick) {
    loop_->ticker.expires_after(std::chrono::milliseconds(milliseconds));
    loop_->ticker.async_wait([this, milliseconds, &tick](const asio::error_code& /*error*/) {
        tick();
        TickLater(milliseconds, tick);
    });
}

}  // namespace hangars::net

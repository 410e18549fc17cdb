#include "net/TlsListener.h"

#include <array>
#include <csignal>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <asio/signal_set.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "net/PeerAddress.h"
#include "net/TlsConnection.h"
#include "net/TlsHandshake.h"

namespace hangars::net {
namespace {

// Accepting fails when the process is out of file descriptors. Trying again at once would only spin.
constexpr std::chrono::milliseconds kAcceptRetry(100);
// A handshake costs the server about a tenth of a millisecond, nearly all of it arithmetic. Two threads take
// ten thousand players who come back at once in well under a second, and leave the other cores to the
// matches and the accounts.
constexpr std::size_t kHandshakeThreads = 2;
// Beyond this many handshakes under way, new connections wait in the system's queue, where no deadline runs
// for them yet, rather than here, where they would run out of time before their turn came.
constexpr std::size_t kMostOpening = 1000;

// When every core is busy, a handshake gives way to the matches: a login may wait a little, a move may not.
// On Linux each thread has a niceness of its own.
constexpr int kHandshakeNiceness = 10;

// Runs handshakes until it is stopped.
struct HandshakeThread {
    ~HandshakeThread() { Stop(); }

    void Stop() {
        io.stop();
        if (thread.joinable()) thread.join();
    }

    asio::io_context io{1};
    asio::executor_work_guard<asio::io_context::executor_type> work = asio::make_work_guard(io);
    std::thread thread{[this] {
        setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kHandshakeNiceness);
        io.run();
    }};
};

}  // namespace

struct TlsListener::Loop {
    asio::ssl::context context = TlsConnection::MakeContext();
    // They hand connections over to `io`, so they stop first. Their sockets are in its queue, so they go
    // after it.
    std::array<HandshakeThread, kHandshakeThreads> handshakeThreads;
    asio::io_context io{1};
    std::size_t nextHandshakeThread = 0;
    asio::basic_socket_acceptor<asio::ip::tcp, asio::io_context::executor_type> acceptor{io};
    asio::steady_timer acceptRetry{io};
    asio::steady_timer ticker{io};
    asio::signal_set signals{io};
    Handler* handler = nullptr;
    std::int64_t handshakeMilliseconds = 0;
    ConnectionId lastId = 0;
    // Those whose handshakes are under way, and those that are through.
    std::unordered_map<ConnectionId, std::shared_ptr<TlsHandshake>> opening;
    std::unordered_map<ConnectionId, std::shared_ptr<Connection>> connections;

    bool isAcceptPaused = false;

    void Accept();
    void AcceptAgain();
    // Hands a new connection to the thread that its socket belongs to, and takes it back from there.
    void Start(TlsConnection::Socket socket);
    void Open(ConnectionId id, std::optional<TlsHandshake::Opened> opened);
};

class TlsListener::Connection final : public TlsConnection {
public:
    Connection(Loop& loop, ConnectionId id, TlsHandshake::Opened opened)
        : TlsConnection(std::move(opened.socket), std::move(opened.session), kMaxRequestSize),
          loop_(loop),
          id_(id) {}

    void Start() { Continue(); }

private:
    void OnFrame(std::string_view payload) override { loop_.handler->OnReceived(id_, payload); }

    void OnFailed(std::string /*reason*/) override {
        loop_.connections.erase(id_);
        loop_.handler->OnLost(id_);
    }

    Loop& loop_;
    ConnectionId id_;
};

// The new socket goes straight to a handshake thread, and comes back here once its handshake is through.
void TlsListener::Loop::Accept() {
    asio::io_context& handshakes = handshakeThreads[nextHandshakeThread++ % kHandshakeThreads].io;
    acceptor.async_accept(handshakes, [this](const asio::error_code& error, TlsConnection::Socket socket) {
        if (error) {
            acceptRetry.expires_after(kAcceptRetry);
            acceptRetry.async_wait([this](const asio::error_code& /*error*/) { Accept(); });
            return;
        }
        if (handler) Start(std::move(socket));
        isAcceptPaused = opening.size() >= kMostOpening;
        if (!isAcceptPaused) Accept();
    });
}

void TlsListener::Loop::AcceptAgain() {
    if (isAcceptPaused && opening.size() < kMostOpening) {
        isAcceptPaused = false;
        Accept();
    }
}

void TlsListener::Loop::Start(TlsConnection::Socket socket) {
    const ConnectionId id = ++lastId;
    const std::string address = PeerAddressOf(socket.native_handle());
    const auto handshake = std::make_shared<TlsHandshake>(
        std::move(socket), *context.native_handle(), io.get_executor(),
        [this, id](std::optional<TlsHandshake::Opened> opened) {
            asio::post(io, [this, id, opened = std::move(opened)]() mutable { Open(id, std::move(opened)); });
        });
    opening.emplace(id, handshake);
    // The handler hears of it before the handshake, so that its limit counts these connections too, and so
    // that one that it refuses costs no handshake.
    handler->OnConnected(id, address);
    if (opening.contains(id)) handshake->Start(handshakeMilliseconds);
}

void TlsListener::Loop::Open(ConnectionId id, std::optional<TlsHandshake::Opened> opened) {
    // Unless it was closed in the meantime.
    if (opening.erase(id) == 0) return;
    AcceptAgain();
    if (!opened) return handler->OnLost(id);
    const auto connection = std::make_shared<Connection>(*this, id, std::move(*opened));
    connections.emplace(id, connection);
    connection->Start();
}

TlsListener::TlsListener(const std::string& address, int port, const std::string& certificatePem,
                         const std::string& privateKeyPem, std::int64_t handshakeMilliseconds)
    : loop_(std::make_unique<Loop>()) {
    loop_->handshakeMilliseconds = handshakeMilliseconds;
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
    loop_->Accept();
}

TlsListener::~TlsListener() {
    for (HandshakeThread& thread : loop_->handshakeThreads) thread.Stop();
}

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
    for (const auto& [id, handshake] : loop_->opening) handshake->Abort();
    for (const auto& [id, connection] : loop_->connections) connection->Close();
    loop_->opening.clear();
    loop_->connections.clear();
    loop_->handler = handler;
    loop_->AcceptAgain();
}

void TlsListener::Send(ConnectionId connection, std::string_view payload) {
    if (const auto found = loop_->connections.find(connection); found != loop_->connections.end()) {
        found->second->Send(payload);
    }
}

void TlsListener::Close(ConnectionId connection) {
    if (const auto node = loop_->connections.extract(connection)) return node.mapped()->Close();
    if (const auto node = loop_->opening.extract(connection)) {
        node.mapped()->Abort();
        loop_->AcceptAgain();
    }
}

void TlsListener::TickLater(int milliseconds, const std::function<void()>& tick) {
    loop_->ticker.expires_after(std::chrono::milliseconds(milliseconds));
    loop_->ticker.async_wait([this, milliseconds, &tick](const asio::error_code& /*error*/) {
        tick();
        TickLater(milliseconds, tick);
    });
}

}  // namespace hangars::net

/*
 * Accepts TLS connections on one thread and serves each on a thread of its own. The acceptor waits
 * on the listener and on stopSignal_, asks WhyRefuse about each newcomer, and adds a Connection
 * whose eventfd can end its stream. Only the acceptor touches connections_ and the log counters
 * until the destructor has joined it, so they need no lock. The handler, however, runs on many
 * threads at once.
 */
#include "server/web/TlsPort.h"

#include <algorithm>
#include <array>
#include <csignal>
#include <system_error>
#include <unordered_map>
#include <utility>

#include <netdb.h>
#include <netinet/tcp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <spdlog/spdlog.h>
#include <sys/eventfd.h>

#include "net/PeerAddress.h"
#include "server/config/Certificate.h"

namespace hangars::server {
namespace {

// A crowd of refusals costs the log no more than this many lines, and one more every interval.
constexpr int kLogBurst = 20;
constexpr std::chrono::milliseconds kLogInterval{500};
// After a failed accept, as when descriptors run out, the port stays readable and the loop would spin.
constexpr std::chrono::milliseconds kPauseAfterFailure{50};

// The deleter is a plain function pointer, so it must be given with each pointer.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// The first certificate in the text must be the server's own, and the rest its issuers. Each call
// of nextInChain reads one further, until it gives null at the end. Text that cannot be read gives
// null too, which the calls below turn down. OpenSSL takes its own references, so the Owned copies
// may go.
Owned<SSL_CTX> MakeContext(const Certificate& certificate) {
    Owned<SSL_CTX> context(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    const Owned<BIO> chain(BIO_new_mem_buf(certificate.certificatePem.c_str(), -1), BIO_vfree);
    const Owned<BIO> keyText(BIO_new_mem_buf(certificate.privateKeyPem.c_str(), -1), BIO_vfree);
    const auto nextInChain = [&] {
        return Owned<X509>(PEM_read_bio_X509(chain.get(), nullptr, nullptr, nullptr), X509_free);
    };
    const Owned<EVP_PKEY> key(PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr),
                              EVP_PKEY_free);

    if (!context || SSL_CTX_set_min_proto_version(context.get(), TLS1_2_VERSION) != 1 ||
        SSL_CTX_use_certificate(context.get(), nextInChain().get()) != 1 ||
        SSL_CTX_use_PrivateKey(context.get(), key.get()) != 1) {
        throw std::runtime_error("the web port cannot use the certificate");
    }
    while (const auto issuer = nextInChain()) SSL_CTX_add1_chain_cert(context.get(), issuer.get());
    return context;
}

void SwitchOn(const Descriptor& socket, int level, int option) {
    const int on = 1;
    setsockopt(socket.Get(), level, option, &on, sizeof on);
}

// Takes numeric addresses only, so no name lookup can hold up the start. The listener does not
// block: a client may vanish between poll and accept, and the acceptor must not hang there, deaf
// to the stop signal.
Descriptor Listen(const std::string& address, int port) {
    const std::string failure = fmt::format("cannot listen on {} port {}", address, port);
    const addrinfo wanted{.ai_flags = AI_NUMERICHOST, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(address.c_str(), std::to_string(port).c_str(), &wanted, &found) != 0) {
        throw std::runtime_error(failure + ": not an IP address");
    }
    const Owned<addrinfo> place(found, freeaddrinfo);

    Descriptor listener(socket(place->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    SwitchOn(listener, SOL_SOCKET, SO_REUSEADDR);
    if (bind(listener.Get(), place->ai_addr, place->ai_addrlen) != 0 ||
        listen(listener.Get(), SOMAXCONN) != 0) {
        throw std::system_error(errno, std::generic_category(), failure);
    }
    return listener;
}

// Asks the socket itself, because port 0 lets the system choose one. Gives 0 if the port cannot be
// read.
int PortOf(const Descriptor& socket) {
    sockaddr_storage storage{};
    socklen_t size = sizeof storage;
    auto* raw = reinterpret_cast<sockaddr*>(&storage);
    std::array<char, NI_MAXSERV> port{};
    if (getsockname(socket.Get(), raw, &size) != 0 ||
        getnameinfo(raw, size, nullptr, 0, port.data(), port.size(), NI_NUMERICSERV) != 0) {
        return 0;
    }
    return std::stoi(port.data());
}

}  // namespace

TlsPort::TlsPort(const std::string& address, int port, const Certificate& certificate,
                 TlsStream::Allowance allowance, Handler handler, Limits limits, const Clock& clock)
    : context_(MakeContext(certificate)),
      allowance_(allowance),
      handler_(std::move(handler)),
      limits_(limits),
      listener_(Listen(address, port)),
      stopSignal_(eventfd(0, EFD_CLOEXEC)),
      clock_(clock),
      logLines_(kLogBurst, kLogInterval.count(), clock.Now()) {
    if (!stopSignal_.IsOpen())
        throw std::system_error(errno, std::generic_category(), "cannot open the web port");
    // OpenSSL's writes to a peer that has gone would otherwise end the process.
    std::signal(SIGPIPE, SIG_IGN);
    // Comes last, since the thread uses the other members at once, and a throw above must not
    // leave it running.
    acceptor_ = std::thread(&TlsPort::AcceptUntilStopped, this);
}

TlsPort::~TlsPort() {
    // The acceptor ends first, so that no connection is added while the list is cleared. Then all
    // connections are told to stop before any is waited for: a future from std::async blocks in
    // its destructor, and this way they wind down side by side.
    eventfd_write(stopSignal_.Get(), 1);
    acceptor_.join();
    for (const Connection& connection : connections_) eventfd_write(connection.stop.Get(), 1);
    connections_.clear();
}

int TlsPort::Number() const { return PortOf(listener_); }

void TlsPort::AcceptUntilStopped() {
    while (true) {
        std::array<pollfd, 2> waits = {{{listener_.Get(), POLLIN, 0}, {stopSignal_.Get(), POLLIN, 0}}};
        poll(waits.data(), waits.size(), -1);
        // Looked at before the listener, so that a stream of new clients cannot delay the stop. An
        // interrupted poll leaves both at 0, and the accept below then fails and pauses.
        if (waits[1].revents != 0) return;

        Descriptor socket(accept4(listener_.Get(), nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC));
        if (!socket.IsOpen()) {
            std::this_thread::sleep_for(kPauseAfterFailure);
            continue;
        }
        const std::string peer = net::PeerAddressOf(socket.Get());
        if (const char* why = WhyRefuse(peer)) {
            Note(peer, fmt::format("web port: refused a connection: {}", why));
            continue;
        }
        Descriptor stop(eventfd(0, EFD_CLOEXEC));
        if (!stop.IsOpen()) continue;
        // The thread gets the bare number while the Connection owns the descriptor, so the entry
        // must stay in the list until its thread is done.
        const int stopNumber = stop.Get();
        Connection& connection = connections_.emplace_back(Connection{.peer = peer, .stop = std::move(stop)});
        try {
            connection.thread =
                std::async(std::launch::async, &TlsPort::Serve, this, std::move(socket), stopNumber);
        } catch (const std::system_error& error) {
            connections_.pop_back();
            spdlog::warn("no thread for a web connection: {}", error.what());
        }
    }
}

// Gives null to let the peer in, perhaps at another's cost. With 4 places, A holding 3 and B 1, a
// second connection of B ends the oldest of A, and both hold 2. A third of B is refused, as nobody
// holds more than B.
const char* TlsPort::WhyRefuse(const std::string& peer) {
    connections_.remove_if([](const Connection& connection) {
        return connection.thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    });
    std::unordered_map<std::string_view, int> counts;
    int open = 0;
    for (const Connection& connection : connections_) {
        // One that was told to end no longer counts, though its thread may still run. Otherwise
        // the next newcomer would push out another for the same place.
        if (connection.isEnding) continue;
        ++counts[connection.peer];
        ++open;
    }
    const int own = counts[peer];
    if (own >= limits_.connectionsPerAddress) return "too many connections from this address";
    if (open < limits_.connections) return nullptr;

    // The address that holds the most gives up its oldest connection, unless this one holds as many.
    const auto busiest = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    if (busiest->second <= own) return "every connection is taken";
    // New connections go to the back, so the first match is the oldest. There is one, because the
    // busiest address holds more than `own` and so at least one.
    const auto oldest = std::ranges::find_if(connections_, [&](const Connection& connection) {
        return !connection.isEnding && connection.peer == busiest->first;
    });
    oldest->isEnding = true;
    eventfd_write(oldest->stop.Get(), 1);
    Note(oldest->peer, "web port: ended a connection to make room for another address");
    return nullptr;
}

// After 25 refusals at once, 20 are logged and 5 counted. The next line let through is preceded by
// that count, which starts again from 0.
void TlsPort::Note(std::string_view peer, std::string_view what) {
    if (!logLines_.Take(clock_.Now())) {
        ++linesLeftOut_;
        return;
    }
    if (linesLeftOut_ > 0) spdlog::warn("{} more such lines left out", std::exchange(linesLeftOut_, 0));
    spdlog::warn("{}: {}", peer, what);
}

// The stream owns the socket from here on. An exception from the handler stays in the connection's
// future and ends this connection only.
void TlsPort::Serve(Descriptor socket, int stop) const {
    SwitchOn(socket, IPPROTO_TCP, TCP_NODELAY);
    TlsStream stream(std::move(socket), *context_, allowance_, stop);
    if (stream.Handshake()) handler_(stream);
}

}  // namespace hangars::server

/*
 * Runs TLS connections on one network thread, while the caller's thread only posts work and polls.
 * A TlsTransport posts its connect, sends and close to the worker's io_context, where a
 * ClientConnection resolves the host, connects the socket and shakes hands. What happens there
 * comes back through an event queue under a mutex, which Poll takes from one event at a time. The
 * network and its transports share the worker, so its thread ends only after the last of them has
 * let go.
 */
#include "net/TlsNetwork.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <asio/connect.hpp>
#include <asio/executor_work_guard.hpp>
#include <asio/post.hpp>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include "net/TlsConnection.h"

namespace hangars::net {
namespace {

using CertificatePtr = std::unique_ptr<X509, decltype(&X509_free)>;

CertificatePtr ReadCertificate(const std::string& pem) {
    // The BIO reads the string's own memory without copying it, so it must not outlive `pem`.
    const std::unique_ptr<BIO, decltype(&BIO_free)> text(
        BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free);
    CertificatePtr certificate(PEM_read_bio_X509(text.get(), nullptr, nullptr, nullptr), X509_free);
    if (!certificate) throw std::runtime_error("the server's certificate is not a PEM certificate");
    return certificate;
}

// Takes the place of OpenSSL's own chain check, so with a pinned certificate the issuer, the dates
// and the host name play no part. Returning 0 ends the handshake with the error set here.
int IsPinnedCertificate(X509_STORE_CTX* store, void* pinned) {
    if (X509_cmp(X509_STORE_CTX_get0_cert(store), static_cast<X509*>(pinned)) == 0) return 1;
    X509_STORE_CTX_set_error(store, X509_V_ERR_CERT_UNTRUSTED);
    return 0;
}

// Runs on the network thread, apart from Poll.
class ClientConnection final : public TlsConnection {
public:
    ClientConnection(asio::io_context& io, asio::ssl::context& context)
        : TlsConnection(Socket(io), context, kMaxReplySize), resolver_(io) {}

    void Connect(const std::string& host, int port) {
        LimitOpening(Heartbeat::kConnectTimeout);
        if (!ExpectHost(host)) return Fail("not a host name");
        // The handler holds `self`, so the connection lives until the lookup has answered, even if
        // its transport is gone by then.
        resolver_.async_resolve(
            host, std::to_string(port), asio::ip::tcp::resolver::numeric_service,
            [this, self = shared_from_this()](const asio::error_code& error, const Addresses& found) {
                if (error) return Fail(error.message());
                // The opening may have ended while the lookup ran, and must not go on to a socket
                // then.
                if (IsOpening()) ConnectTo(found);
            });
    }

    std::optional<TransportEvent> Poll() {
        const std::lock_guard lock(mutex_);
        if (events_.empty()) return std::nullopt;
        TransportEvent event = std::move(events_.front());
        events_.pop_front();
        return event;
    }

private:
    using Addresses = asio::ip::tcp::resolver::results_type;

    bool ExpectHost(const std::string& host) {
        SSL* ssl = session_.Handle();
        if (X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), host.c_str()) == 1) return true;
        return !host.empty() && SSL_set1_host(ssl, host.c_str()) == 1 &&
               SSL_ctrl(ssl, SSL_CTRL_SET_TLSEXT_HOSTNAME, TLSEXT_NAMETYPE_host_name,
                        const_cast<char*>(host.c_str())) == 1;
    }

    void ConnectTo(const Addresses& addresses) {
        asio::async_connect(
            socket_, addresses,
            [this, self = shared_from_this()](const asio::error_code& error, const auto& /*address*/) {
                if (error) return Fail(error.message());
                if (IsOpening()) Handshake();
            });
    }

    void OnOpened() override {
        hasOpened_ = true;
        Queue({TransportEvent::Kind::Connected});
    }

    void OnResumed() override { Queue({TransportEvent::Kind::Resumed}); }

    // An empty frame makes no event, so a Received event always has data.
    void OnFrame(std::string_view payload) override {
        if (!payload.empty()) Queue({TransportEvent::Kind::Received, std::string(payload)});
    }

    // Whether the connection ever opened decides the kind: a failed lookup gives ConnectFailed, a
    // break after OnOpened gives Lost.
    void OnFailed(std::string reason) override {
        Queue({hasOpened_ ? TransportEvent::Kind::Lost : TransportEvent::Kind::ConnectFailed,
               std::move(reason)});
    }

    void Queue(TransportEvent event) {
        const std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
    }

    asio::ip::tcp::resolver resolver_;
    // Needs no lock, as Poll never reads it.
    bool hasOpened_ = false;
    std::mutex mutex_;
    std::deque<TransportEvent> events_;
};

}  // namespace

// Owns the network thread and what it works with. No handler may hold a Worker, since the
// destructor joins the thread and would then run on that very thread.
class TlsNetwork::Worker {
public:
    explicit Worker(const std::string& certificatePem) {
        context.set_verify_mode(asio::ssl::verify_peer);
        if (certificatePem.empty()) {
            context.set_default_verify_paths();
        } else {
            pinned_ = ReadCertificate(certificatePem);
            // The context keeps just the raw pointer; `pinned_` holds the certificate until the
            // thread has been joined.
            SSL_CTX_set_cert_verify_callback(context.native_handle(), IsPinnedCertificate, pinned_.get());
        }
        // Started last, so the thread finds the context set up, and a bad certificate throws while
        // there is no thread to join yet.
        thread_ = std::thread([this] { io.run(); });
    }

    // Every transport is gone by now, so the thread ends as soon as their connections have closed.
    ~Worker() {
        // Without the guard, `run` returns once no work is left. Joining before this would wait
        // forever.
        work_.reset();
        thread_.join();
    }

    asio::ssl::context context = TlsConnection::MakeContext();
    // The hint of 1 tells Asio that a single thread runs it; posting from other threads is still
    // allowed.
    asio::io_context io{1};

private:
    CertificatePtr pinned_{nullptr, X509_free};
    // Keeps `run` from returning while there is nothing to do, as before the first connection.
    asio::executor_work_guard<asio::io_context::executor_type> work_{io.get_executor()};
    std::thread thread_;
};

class TlsNetwork::TlsTransport final : public Transport {
public:
    TlsTransport(std::shared_ptr<Worker> worker, const std::string& host, int port)
        : worker_(std::move(worker)),
          connection_(std::make_shared<ClientConnection>(worker_->io, worker_->context)) {
        // Runs after the constructor may have returned, so the host is copied into the handler.
        asio::post(worker_->io, [connection = connection_, host, port] { connection->Connect(host, port); });
    }

    // The close queues up behind the sends posted earlier. Moving the reference into the handler
    // keeps this thread from destroying a connection that the network thread is using.
    ~TlsTransport() override {
        asio::post(worker_->io, [connection = std::move(connection_)] { connection->Close(); });
    }

    void Send(std::string_view payload) override {
        asio::post(worker_->io,
                   [connection = connection_, copy = std::string(payload)] { connection->Send(copy); });
    }

    std::optional<TransportEvent> Poll() override { return connection_->Poll(); }

private:
    // Declared before the connection, whose initializer uses its io_context, and so destroyed
    // after it.
    std::shared_ptr<Worker> worker_;
    std::shared_ptr<ClientConnection> connection_;
};

TlsNetwork::TlsNetwork(const std::string& certificatePem)
    : worker_(std::make_shared<Worker>(certificatePem)) {}

TlsNetwork::~TlsNetwork() = default;

// Returns at once. A host that cannot be found or reached shows up later as an event.
std::unique_ptr<Transport> TlsNetwork::Connect(const std::string& host, int port) {
    return std::make_unique<TlsTransport>(worker_, host, port);
}

}  // namespace hangars::net

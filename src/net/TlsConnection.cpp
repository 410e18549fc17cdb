#include "net/TlsConnection.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace hangars::net {
namespace {

// A peer that lets this much pile up behind the system's own buffers has stopped reading.
constexpr std::size_t kMaxBacklog = 256 * 1024;
// How long a closing connection waits for its last frames to leave and for the peer to hang up too.
constexpr std::int64_t kLinger = 1000;

std::int64_t Now() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
}

std::string Describe(const asio::error_code& error) {
    const bool hasHungUp = error == asio::error::eof || error == asio::ssl::error::stream_truncated;
    return hasHungUp ? "closed" : error.message();
}

}  // namespace

asio::ssl::context TlsConnection::MakeContext() {
    asio::ssl::context context(asio::ssl::context::tls);
    SSL_CTX_set_min_proto_version(context.native_handle(), TLS1_3_VERSION);
    // Nobody resumes, so tickets would be wasted work.
    SSL_CTX_set_num_tickets(context.native_handle(), 0);
    return context;
}

TlsConnection::TlsConnection(Socket socket, asio::ssl::context& context, std::size_t maxPayloadSize)
    : stream_(std::move(socket), context), timer_(stream_.get_executor()), decoder_(maxPayloadSize) {}

void TlsConnection::LimitOpening(std::int64_t milliseconds) { WakeAt(Now() + milliseconds); }

void TlsConnection::Handshake(asio::ssl::stream_base::handshake_type side) {
    asio::error_code ignored;
    stream_.next_layer().set_option(asio::ip::tcp::no_delay(true), ignored);
    stream_.async_handshake(side, [this, self = shared_from_this()](const asio::error_code& error) {
        if (!IsOpening()) return;
        if (error) return Fail(Describe(error));
        state_ = State::Open;
        heartbeat_ = Heartbeat(Now());
        WakeAt(heartbeat_.NextCheck());
        Read();
        OnOpened();
    });
}

void TlsConnection::Send(std::string_view payload) {
    if (state_ != State::Open) return;
    if (backlog_.size() > kMaxBacklog) return Fail("not reading");
    AppendFrame(payload, backlog_);
    heartbeat_.OnSent(Now());
    if (writing_.empty()) Write();
}

void TlsConnection::Close() {
    isMuted_ = true;
    if (state_ == State::Opening) Fail("closed");
    if (state_ != State::Open) return;
    state_ = State::Closing;
    WakeAt(Now() + kLinger);
    if (writing_.empty()) Write();
}

void TlsConnection::Fail(std::string reason) {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    timer_.cancel();
    asio::error_code ignored;
    stream_.next_layer().close(ignored);
    asio::post(stream_.get_executor(), [this, self = shared_from_this(), reason = std::move(reason)] {
        if (!isMuted_) OnFailed(reason);
    });
}

void TlsConnection::Read() {
    stream_.async_read_some(asio::buffer(readBuffer_), [this, self = shared_from_this()](
                                                           const asio::error_code& error, std::size_t size) {
        if (error) return Fail(Describe(error));
        if (state_ == State::Open) Receive({readBuffer_.data(), size});
        // A closing socket is read to its end, or the peer could lose our last frames.
        if (state_ != State::Closed) Read();
    });
}

void TlsConnection::Receive(std::string_view bytes) {
    if (heartbeat_.OnHeard(Now())) OnResumed();
    decoder_.Feed(bytes);
    while (state_ == State::Open) {
        const std::optional<std::string_view> payload = decoder_.Next();
        if (!payload) break;
        OnFrame(*payload);
    }
    if (decoder_.IsBroken()) Fail("oversized frame");
}

void TlsConnection::Write() {
    if (backlog_.empty()) {
        asio::error_code ignored;
        if (state_ == State::Closing) stream_.next_layer().shutdown(Socket::shutdown_send, ignored);
        return;
    }
    writing_.swap(backlog_);
    asio::async_write(stream_, asio::buffer(writing_),
                      [this, self = shared_from_this()](const asio::error_code& error, std::size_t /*size*/) {
                          if (error) return Fail(Describe(error));
                          writing_.clear();
                          if (state_ != State::Closed) Write();
                      });
}

void TlsConnection::WakeAt(std::int64_t time) {
    const std::chrono::steady_clock::time_point deadline{std::chrono::milliseconds(time)};
    timer_.expires_at(deadline);
    timer_.async_wait([this, self = shared_from_this(), deadline](const asio::error_code& error) {
        if (!error && timer_.expiry() == deadline) OnWoken();
    });
}

void TlsConnection::OnWoken() {
    const std::int64_t now = Now();
    if (state_ != State::Open || heartbeat_.IsPeerDead(now)) return Fail("timeout");
    if (heartbeat_.IsBeatDue(now)) Send({});
    if (state_ == State::Open) WakeAt(heartbeat_.NextCheck());
}

}  // namespace hangars::net

/*
 * Moves bytes between the socket and the TLS session, and frames between the session and the
 * hooks. Read feeds what arrives to Advance, which finishes the handshake, decrypts, and lets
 * Receive cut the plaintext into frames; Send goes the other way, through Encrypt and Write. The
 * state only moves forward from Opening towards Closed, though it may skip steps. One timer is in
 * turn the opening limit, the heartbeat check and the closing deadline, so each WakeAt replaces
 * the wait before it.
 */
#include "net/TlsConnection.h"

#include <asio/post.hpp>
#include <asio/write.hpp>

namespace hangars::net {
namespace {

// A peer that lets this much pile up behind the system's own buffers has stopped reading.
constexpr std::size_t kMaxBacklog = 256 * 1024;
// How long a closing connection waits for its last frames to leave and for the peer to hang up too.
constexpr std::int64_t kLinger = 1000;

// The same steady clock drives the timer, so WakeAt can turn these milliseconds back into a
// deadline.
std::int64_t Now() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(sinceBoot).count();
}

std::string Describe(const asio::error_code& error) {
    return error == asio::error::eof ? "closed" : error.message();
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
    : TlsConnection(std::move(socket), TlsSession(*context.native_handle()), maxPayloadSize) {}

TlsConnection::TlsConnection(Socket socket, TlsSession session, std::size_t maxPayloadSize)
    : socket_(std::move(socket)),
      session_(std::move(session)),
      timer_(socket_.get_executor()),
      decoder_(maxPayloadSize) {}

void TlsConnection::LimitOpening(std::int64_t milliseconds) { WakeAt(Now() + milliseconds); }

void TlsConnection::Handshake() {
    asio::error_code ignored;
    socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
    session_.Begin(TlsSession::Side::Client);
    Continue();
}

void TlsConnection::Continue() {
    Advance();
    Read();
}

void TlsConnection::Send(std::string_view payload) {
    if (state_ != State::Open) return;
    // Measured before the new frame is added, so one frame may still carry the output past the
    // limit.
    if (session_.OutputSize() > kMaxBacklog) return Fail("not reading");
    std::string frame;
    AppendFrame(payload, frame);
    session_.Encrypt(frame);
    heartbeat_.OnSent(Now());
    Write();
}

void TlsConnection::Close() {
    // Set before Fail, and read only when the posted callback runs, so it also silences a failure
    // that is already on its way.
    isMuted_ = true;
    if (state_ == State::Opening) Fail("closed");
    if (state_ != State::Open) return;
    state_ = State::Closing;
    WakeAt(Now() + kLinger);
    Write();
}

void TlsConnection::Fail(std::string reason) {
    if (state_ == State::Closed) return;
    state_ = State::Closed;
    timer_.cancel();
    asio::error_code ignored;
    socket_.close(ignored);
    // Posted rather than called, so that a caller of Send is never re-entered by the hook; `self`
    // keeps the object alive until then.
    asio::post(socket_.get_executor(), [this, self = shared_from_this(), reason = std::move(reason)] {
        if (!isMuted_) OnFailed(reason);
    });
}

void TlsConnection::Read() {
    if (state_ == State::Closed) return;
    socket_.async_read_some(asio::buffer(readBuffer_), [this, self = shared_from_this()](
                                                           const asio::error_code& error, std::size_t size) {
        if (error) return Fail(Describe(error));
        // A closing socket is only read to its end, or the peer could lose our last frames.
        if (state_ == State::Opening || state_ == State::Open) {
            session_.AddInput({readBuffer_.data(), size});
            Advance();
        }
        Read();
    });
}

// Does all that the session's input allows.
void TlsConnection::Advance() {
    if (IsOpening() && session_.Handshake()) {
        state_ = State::Open;
        heartbeat_ = Heartbeat(Now());
        WakeAt(heartbeat_.NextCheck());
        OnOpened();
    }
    while (state_ == State::Open) {
        // The read buffer can hold the plaintext here because Advance runs only while no read is
        // pending on it.
        const std::string_view bytes = session_.Decrypt(readBuffer_);
        if (bytes.empty()) break;
        Receive(bytes);
    }
    Write();
    if (!session_.Failure().empty()) Fail(session_.Failure());
}

// Only a whole frame is a sign of life: a peer that trickles out bytes and never finishes one is as good as
// dead.
void TlsConnection::Receive(std::string_view bytes) {
    decoder_.Feed(bytes);
    // The state is checked anew for each frame, since a hook may have closed the connection during
    // the last one.
    while (state_ == State::Open) {
        const std::optional<std::string_view> payload = decoder_.Next();
        if (!payload) break;
        if (heartbeat_.OnHeard(Now())) OnResumed();
        OnFrame(*payload);
    }
    if (decoder_.IsBroken()) Fail("oversized frame");
}

void TlsConnection::Write() {
    // Text in `writing_` means that a write is under way and still refers to it. New output waits
    // in the session, and the completion handler calls Write again to fetch it.
    if (state_ == State::Closed || !writing_.empty()) return;
    if (session_.OutputSize() == 0) {
        asio::error_code ignored;
        // With all output gone, only the sending half is shut; Read goes on until the peer hangs
        // up or the linger runs out.
        if (state_ == State::Closing) socket_.shutdown(Socket::shutdown_send, ignored);
        return;
    }
    session_.TakeOutput(writing_);
    asio::async_write(socket_, asio::buffer(writing_),
                      [this, self = shared_from_this()](const asio::error_code& error, std::size_t /*size*/) {
                          if (error) return Fail(Describe(error));
                          writing_.clear();
                          Write();
                      });
}

void TlsConnection::WakeAt(std::int64_t time) {
    const std::chrono::steady_clock::time_point deadline{std::chrono::milliseconds(time)};
    timer_.expires_at(deadline);
    timer_.async_wait([this, self = shared_from_this(), deadline](const asio::error_code& error) {
        // A new expiry cancels the old wait, but a handler that was already queued still arrives
        // without an error. Comparing deadlines drops it.
        if (!error && timer_.expiry() == deadline) OnWoken();
    });
}

void TlsConnection::OnWoken() {
    const std::int64_t now = Now();
    // Waking in any state but Open means that the opening limit or the linger has passed.
    if (state_ != State::Open || heartbeat_.IsPeerDead(now)) return Fail("timeout");
    if (heartbeat_.IsBeatDue(now)) Send({});
    // Send may just have failed the connection over its backlog, and then no further check is due.
    if (state_ == State::Open) WakeAt(heartbeat_.NextCheck());
}

}  // namespace hangars::net

/*
 * Drives a server-side handshake on the socket's own thread and gives the result to a callback.
 * Read feeds the session and Write sends its answers, until the handshake is through and its
 * output has left. Success, error, timeout and abort all end in Finish, whose flag lets only the
 * first of them count.
 */
#include "net/TlsHandshake.h"

#include <asio/post.hpp>
#include <asio/write.hpp>
#include <unistd.h>

namespace hangars::net {

TlsHandshake::TlsHandshake(Socket socket, SSL_CTX& context, Socket::executor_type handTo, Done done)
    : socket_(std::move(socket)),
      session_(context),
      handTo_(std::move(handTo)),
      done_(std::move(done)),
      timer_(socket_.get_executor()) {}

void TlsHandshake::Start(std::int64_t milliseconds) {
    // The socket and session are touched only on their own thread, so the work is posted there.
    asio::post(socket_.get_executor(), [this, self = shared_from_this(), milliseconds] {
        asio::error_code ignored;
        socket_.set_option(asio::ip::tcp::no_delay(true), ignored);
        session_.Begin(TlsSession::Side::Server);
        timer_.expires_after(std::chrono::milliseconds(milliseconds));
        timer_.async_wait([this, self](const asio::error_code& error) {
            if (!error) Finish(/*isThrough=*/false);
        });
        Read();
    });
}

void TlsHandshake::Abort() {
    asio::post(socket_.get_executor(), [this, self = shared_from_this()] { Finish(/*isThrough=*/false); });
}

void TlsHandshake::Read() {
    socket_.async_read_some(asio::buffer(readBuffer_), [this, self = shared_from_this()](
                                                           const asio::error_code& error, std::size_t size) {
        // Operations cut off by Finish still complete, and by then the session may have been moved
        // away.
        if (isFinished_) return;
        if (error) return Finish(/*isThrough=*/false);
        session_.AddInput({readBuffer_.data(), size});
        isThrough_ = session_.Handshake();
        if (!session_.Failure().empty()) return Finish(/*isThrough=*/false);
        Write();
        // Reading stops once the handshake is through: later bytes stay in the socket for its next
        // owner.
        if (!isThrough_) Read();
    });
}

// Once the handshake is through, the socket moves on when the last of its bytes are out.
void TlsHandshake::Write() {
    // A pending write still uses this buffer; its handler calls Write again for whatever has
    // gathered since.
    if (!writing_.empty()) return;
    if (session_.OutputSize() == 0) {
        if (isThrough_) Finish(/*isThrough=*/true);
        return;
    }
    session_.TakeOutput(writing_);
    asio::async_write(socket_, asio::buffer(writing_),
                      [this, self = shared_from_this()](const asio::error_code& error, std::size_t /*size*/) {
                          if (isFinished_) return;
                          if (error) return Finish(/*isThrough=*/false);
                          writing_.clear();
                          Write();
                      });
}

void TlsHandshake::Finish(bool isThrough) {
    if (isFinished_) return;
    isFinished_ = true;
    timer_.cancel();
    std::optional<Socket> handedOver;
    // This comes before the close below, which then finds nothing left to close if the descriptor
    // was released.
    if (isThrough) handedOver = HandOver();
    asio::error_code ignored;
    socket_.close(ignored);
    if (!handedOver) return done_(std::nullopt);
    done_(Opened{std::move(*handedOver), std::move(session_)});
}

std::optional<TlsHandshake::Socket> TlsHandshake::HandOver() {
    asio::error_code error;
    // Read before the release, since assign needs the protocol, IPv4 or IPv6, and the released
    // socket can no longer tell it.
    const asio::ip::tcp::endpoint local = socket_.local_endpoint(error);
    if (error) return std::nullopt;
    const Socket::native_handle_type descriptor = socket_.release(error);
    if (error) return std::nullopt;
    Socket socket(handTo_);
    // Between release and a successful assign no object owns the descriptor, so a failure here has
    // to close it by hand.
    socket.assign(local.protocol(), descriptor, error);
    if (!error) return socket;
    ::close(descriptor);
    return std::nullopt;
}

}  // namespace hangars::net

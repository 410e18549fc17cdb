/*
 * Drives OpenSSL over a non-blocking socket so that callers see blocking calls with a deadline.
 * Handshake, Read and Write each hand one OpenSSL call to Complete, which repeats it and has
 * WaitFor poll between tries. A failure or an expired wait sets isBroken_; nothing resets it, and
 * from then on Complete makes no more calls to OpenSSL.
 */
#include "server/web/TlsStream.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <poll.h>

namespace hangars::server {
namespace {

constexpr std::string_view kHeadEnd = "\r\n\r\n";

}  // namespace

// The members are set in the order of their declaration, so isBroken_, the last, can already use
// tls_ and socket_.
TlsStream::TlsStream(Descriptor socket, ssl_ctx_st& context, Allowance allowance, int stopSignal)
    : socket_(std::move(socket)),
      tls_(SSL_new(&context), SSL_free),
      deadline_(std::chrono::steady_clock::now() + std::min(allowance.headTime, allowance.time)),
      endOfExchange_(std::chrono::steady_clock::now() + allowance.time),
      bytesLeft_(allowance.bytes),
      stopSignal_(stopSignal),
      isBroken_(!tls_ || SSL_set_fd(tls_.get(), socket_.Get()) != 1) {}

TlsStream::~TlsStream() {
    // One call sends the closing alert and does not wait for the peer's. OpenSSL forbids it after
    // a fatal error.
    if (!isBroken_) SSL_shutdown(tls_.get());
}

bool TlsStream::Handshake() {
    return Complete([&] { return SSL_accept(tls_.get()); }) > 0;
}

int TlsStream::Read(char* bytes, std::size_t size) {
    // A spent budget ends reading but leaves isBroken_ alone, so an answer can still be written.
    if (bytesLeft_ == 0) return -1;
    const int wanted = static_cast<int>(std::min(size, bytesLeft_));
    const int count = Complete([&] { return SSL_read(tls_.get(), bytes, wanted); });
    if (count > 0) bytesLeft_ -= count;
    for (int i = 0; i < count && headEndMatched_ < kHeadEnd.size(); ++i) {
        // On a mismatch, '\r' may itself begin the ending. "\r\r\n\r\n" counts 1, 1, 2, 3, 4,
        // where a plain reset to 0 would miss it.
        headEndMatched_ = bytes[i] == kHeadEnd[headEndMatched_] ? headEndMatched_ + 1 : bytes[i] == '\r';
        if (headEndMatched_ == kHeadEnd.size()) deadline_ = endOfExchange_;
    }
    return count;
}

int TlsStream::Write(const char* bytes, std::size_t size) {
    // Complete would take a result of 0 for a failure.
    if (size == 0) return 0;
    return Complete([&] { return SSL_write(tls_.get(), bytes, static_cast<int>(size)); });
}

int TlsStream::Complete(const std::function<int()>& operation) {
    while (!isBroken_) {
        // SSL_get_error also looks at the thread's error queue, where an old entry would pass for
        // this call's failure.
        ERR_clear_error();
        const int result = operation();
        if (result > 0) return result;

        const int cause = SSL_get_error(tls_.get(), result);
        const bool canGoOn = cause == SSL_ERROR_WANT_READ || cause == SSL_ERROR_WANT_WRITE;
        // TLS may need to write in order to read, or the reverse, so the event follows the cause
        // and not the kind of operation.
        isBroken_ = !canGoOn || !WaitFor(cause == SSL_ERROR_WANT_READ ? POLLIN : POLLOUT);
    }
    return -1;
}

bool TlsStream::WaitFor(short event) const {
    // Rounded up, so 0.4 ms left still waits 1 ms instead of counting as expired.
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;

    std::array<pollfd, 2> waits = {{{socket_.Get(), event, 0}, {stopSignal_, POLLIN, 0}}};
    const int ready = poll(waits.data(), waits.size(), static_cast<int>(left.count()));
    // An interrupted poll counts as success: the operation is tried again, and the next wait works
    // out the time left afresh. A timeout gives 0 and fails, and the stop signal wins even when
    // the socket is ready too.
    return ready < 0 ? errno == EINTR : ready > 0 && waits[1].revents == 0;
}

}  // namespace hangars::server

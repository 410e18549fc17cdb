/*
 * Runs TLS against two memory buffers instead of a socket. After Begin has chosen the side, the
 * owner passes arriving bytes to AddInput, calls Handshake until it is through and then Decrypt
 * until it gives nothing. Handshaking, decrypting and encrypting can all leave bytes for the peer,
 * which TakeOutput collects.
 */
#include "net/TlsSession.h"

#include <new>

#include <openssl/err.h>

namespace hangars::net {

TlsSession::TlsSession(SSL_CTX& context) : ssl_(SSL_new(&context), SSL_free) {
    if (!ssl_) throw std::bad_alloc();
    // The session owns both buffers from here on: it reads from the first and writes to the
    // second.
    SSL_set_bio(Handle(), BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
    SSL_set_mode(Handle(), SSL_MODE_RELEASE_BUFFERS);
}

void TlsSession::Begin(Side side) {
    side == Side::Client ? SSL_set_connect_state(Handle()) : SSL_set_accept_state(Handle());
}

// Each call into the library starts with an empty error queue, which all sessions of a thread share.
bool TlsSession::Handshake() {
    ERR_clear_error();
    return Succeeded(SSL_do_handshake(Handle()));
}

void TlsSession::AddInput(std::string_view bytes) {
    BIO_write(SSL_get_rbio(Handle()), bytes.data(), static_cast<int>(bytes.size()));
}

std::size_t TlsSession::OutputSize() const { return BIO_ctrl_pending(SSL_get_wbio(ssl_.get())); }

void TlsSession::TakeOutput(std::string& bytes) {
    bytes.resize(OutputSize());
    BIO_read(SSL_get_wbio(Handle()), bytes.data(), static_cast<int>(bytes.size()));
}

std::string_view TlsSession::Decrypt(std::span<char> buffer) {
    ERR_clear_error();
    const int size = SSL_read(Handle(), buffer.data(), static_cast<int>(buffer.size()));
    return {buffer.data(), Succeeded(size) ? static_cast<std::size_t>(size) : 0};
}

void TlsSession::Encrypt(std::string_view bytes) {
    ERR_clear_error();
    Succeeded(SSL_write(Handle(), bytes.data(), static_cast<int>(bytes.size())));
}

// A result of 0 or less is not always the end: WANT_READ just asks for more input and leaves
// `failure_` empty. An ending without a queued error, such as the peer's orderly close, is
// reported as "closed".
bool TlsSession::Succeeded(int result) {
    if (result > 0) return true;
    if (SSL_get_error(Handle(), result) != SSL_ERROR_WANT_READ) {
        const char* reason = ERR_reason_error_string(ERR_get_error());
        failure_ = reason ? reason : "closed";
    }
    return false;
}

}  // namespace hangars::net

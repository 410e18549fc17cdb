#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include <openssl/ssl.h>

namespace hangars::net {

// TLS between bytes in memory, for the connection that owns it and moves those bytes. Unlike an Asio stream,
// which sets aside 68 kB of buffers for every socket, it holds little more than what is on its way.
class TlsSession {
public:
    enum class Side { Client, Server };

    explicit TlsSession(SSL_CTX& context);

    SSL* Handle() { return ssl_.get(); }
    void Begin(Side side);
    // Gets as far as the input allows. True once the handshake is through.
    bool Handshake();

    // From and for the peer.
    void AddInput(std::string_view bytes);
    std::size_t OutputSize() const;
    void TakeOutput(std::string& bytes);

    // The next piece of what the input says, placed in the buffer. Empty when there is no more.
    std::string_view Decrypt(std::span<char> buffer);
    void Encrypt(std::string_view bytes);

    // Why the session has ended. Empty until it has.
    const std::string& Failure() const { return failure_; }

private:
    bool Succeeded(int result);

    std::unique_ptr<SSL, decltype(&SSL_free)> ssl_;
    std::string failure_;
};

}  // namespace hangars::net

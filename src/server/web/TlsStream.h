#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>

#include "server/web/Descriptor.h"

struct ssl_ctx_st;
struct ssl_st;

namespace hangars::server {

// The server's end of one short TLS connection, with blocking reads and writes. The peer has a fixed time
// and a fixed number of bytes for the whole exchange, and a shorter time for the handshake and the head of
// its HTTP request, so trickling or endless input gains it nothing. The connection's thread owns it.
class TlsStream {
public:
    struct Allowance {
        std::chrono::milliseconds time;
        std::size_t bytes;
        // Until the blank line that ends the head has been read.
        std::chrono::milliseconds headTime = time;
    };

    // `socket` must be non-blocking. Every wait gives up once `stopSignal` can be read.
    TlsStream(Descriptor socket, ssl_ctx_st& context, Allowance allowance, int stopSignal);
    ~TlsStream();

    bool Handshake();
    // Both return the number of bytes moved, or -1 once the connection is of no more use.
    int Read(char* bytes, std::size_t size);
    int Write(const char* bytes, std::size_t size);

private:
    int Complete(const std::function<int()>& operation);
    bool WaitFor(short event) const;

    Descriptor socket_;
    std::unique_ptr<ssl_st, void (*)(ssl_st*)> tls_;
    std::chrono::steady_clock::time_point deadline_;
    std::chrono::steady_clock::time_point endOfExchange_;
    // How much of "\r\n\r\n" the bytes read so far end with; 4 once the head is through.
    std::size_t headEndMatched_ = 0;
    std::size_t bytesLeft_;
    int stopSignal_;
    bool isBroken_ = false;
};

}  // namespace hangars::server

#pragma once

#include <functional>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <thread>

#include "server/web/TlsStream.h"

namespace hangars::server {

struct Certificate;

// A listening port that serves each TLS connection on a thread of its own, so that a slow peer holds up
// nobody else. WebHost owns it.
class TlsPort {
public:
    using Handler = std::function<void(TlsStream&)>;

    // Listens from now on; throws std::runtime_error if it cannot.
    TlsPort(const std::string& address, int port, const Certificate& certificate,
            TlsStream::Allowance allowance, Handler handler);
    // Ends the open connections and waits for their threads.
    ~TlsPort();

    int Number() const;

private:
    struct Connection {
        std::string peer;
        std::future<void> thread;
    };

    void AcceptUntilStopped();
    bool HasRoomFor(const std::string& peer);
    void Serve(Descriptor socket) const;

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context_;
    TlsStream::Allowance allowance_;
    Handler handler_;
    Descriptor listener_;
    Descriptor stopSignal_;
    // Only the accepting thread touches the list.
    std::list<Connection> connections_;
    std::thread acceptor_;
};

}  // namespace hangars::server

#pragma once

#include <functional>
#include <future>
#include <list>
#include <memory>
#include <string>
#include <thread>

#include "server/core/Allowance.h"
#include "server/web/TlsStream.h"

namespace hangars::server {

struct Certificate;

// A listening port that serves each TLS connection on a thread of its own, so that a slow peer holds up
// nobody else, and shares its connections out among the addresses that want them. WebHost owns it.
class TlsPort {
public:
    using Handler = std::function<void(TlsStream&)>;

    struct Limits {
        int connections;
        int connectionsPerAddress;
    };

    // Listens from now on; throws std::runtime_error if it cannot.
    TlsPort(const std::string& address, int port, const Certificate& certificate,
            TlsStream::Allowance allowance, Handler handler, Limits limits, const Clock& clock);
    // Ends the open connections and waits for their threads.
    ~TlsPort();

    int Number() const;

private:
    struct Connection {
        std::string peer;
        // Ends the connection when it can be read.
        Descriptor stop;
        bool isEnding = false;
        std::future<void> thread;
    };

    void AcceptUntilStopped();
    // Null when there is room, after ending another address's connection if need be.
    const char* WhyRefuse(const std::string& peer);
    void Serve(Descriptor socket, int stop) const;
    // A line in the server log, within a budget.
    void Note(std::string_view peer, std::string_view what);

    std::unique_ptr<ssl_ctx_st, void (*)(ssl_ctx_st*)> context_;
    TlsStream::Allowance allowance_;
    Handler handler_;
    Limits limits_;
    Descriptor listener_;
    Descriptor stopSignal_;
    const Clock& clock_;
    // Only the accepting thread touches these.
    std::list<Connection> connections_;
    Allowance logLines_;
    int linesLeftOut_ = 0;
    std::thread acceptor_;
};

}  // namespace hangars::server

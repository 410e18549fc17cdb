#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "net/Listener.h"

namespace hangars::net {

// The server's TLS port and the event loop behind it. The handler is called on the thread that calls Run, and
// only Post and Stop may be called from another. Handshakes run on threads of the listener's own, which hand
// each connection to that thread once its handshake is through.
class TlsListener final : public Listener {
public:
    // Port 0 lets the system choose. Throws std::runtime_error, with one clear line, when it cannot listen.
    // A connection whose handshake is not through in the time given is closed.
    TlsListener(const std::string& address, int port, const std::string& certificatePem,
                const std::string& privateKeyPem, std::int64_t handshakeMilliseconds);
    ~TlsListener() override;

    int Port() const;

    // Serves until Stop, calling `tick` every so often.
    void Run(int tickMilliseconds, const std::function<void()>& tick);
    void Post(std::function<void()> task);
    void Stop();
    // From now on SIGTERM and SIGINT are a call of Stop.
    void StopOnSignals();

    void SetHandler(Handler* handler) override;
    void Send(ConnectionId connection, std::string_view payload) override;
    void Close(ConnectionId connection) override;

private:
    struct Loop;
    class Connection;

    void TickLater(int milliseconds, const std::function<void()>& tick);

    std::unique_ptr<Loop> loop_;
};

}  // namespace hangars::net

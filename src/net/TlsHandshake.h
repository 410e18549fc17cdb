#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "net/TlsConnection.h"

namespace hangars::net {

// The server's side of one TLS handshake, on the thread that runs its socket's context: a crowd of handshakes
// is mostly arithmetic, which is kept off the thread that serves the matches. The listener starts it, and its
// pending operations keep it alive. Like TlsConnection, it brings in Asio, so no header includes this one.
class TlsHandshake final : public std::enable_shared_from_this<TlsHandshake> {
public:
    using Socket = TlsConnection::Socket;

    // The socket, on the context that it was handed to, and a session whose handshake is through. The
    // session holds what the peer sent after the handshake.
    struct Opened {
        Socket socket;
        TlsSession session;
    };
    // Called once, on the socket's thread: with nothing when the handshake failed or was cut short.
    using Done = std::function<void(std::optional<Opened> opened)>;

    TlsHandshake(Socket socket, SSL_CTX& context, Socket::executor_type handTo, Done done);

    // Both from any thread. The handshake fails unless it is through in time.
    void Start(std::int64_t milliseconds);
    // Hangs up, unless the handshake is through already. It may come instead of Start.
    void Abort();

private:
    static constexpr std::size_t kReadSize = 2048;

    void Read();
    void Write();
    void Finish(bool isThrough);
    // The socket, moved to the context that it is handed to.
    std::optional<Socket> HandOver();

    Socket socket_;
    TlsSession session_;
    Socket::executor_type handTo_;
    Done done_;
    asio::steady_timer timer_;
    bool isThrough_ = false;
    bool isFinished_ = false;
    std::string writing_;
    std::array<char, kReadSize> readBuffer_;
};

}  // namespace hangars::net

#pragma once

#include <array>
#include <memory>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/ssl/context.hpp>
#include <asio/steady_timer.hpp>

#include "net/Frames.h"
#include "net/Heartbeat.h"
#include "net/TlsSession.h"

namespace hangars::net {

// Frames and heartbeats over one TLS socket, for either end. Its pending operations keep it alive, and it is
// used only on the thread that runs its context. It brings in Asio, so no header includes this one.
class TlsConnection : public std::enable_shared_from_this<TlsConnection> {
public:
    using Socket = asio::basic_stream_socket<asio::ip::tcp, asio::io_context::executor_type>;

    // TLS 1.3 and nothing older: both ends are ours.
    static asio::ssl::context MakeContext();

    virtual ~TlsConnection() = default;

    // Neither calls a hook before it returns.
    void Send(std::string_view payload);
    // Hangs up after what has been sent. No hook is called from here on.
    void Close();

protected:
    TlsConnection(Socket socket, asio::ssl::context& context, std::size_t maxPayloadSize);
    // Takes up a session that has begun on this socket elsewhere. Continue goes on with it.
    TlsConnection(Socket socket, TlsSession session, std::size_t maxPayloadSize);

    // The connection fails unless its handshake is through by then.
    void LimitOpening(std::int64_t milliseconds);
    // Begins the handshake as the client. A server's connection takes up a session begun elsewhere.
    void Handshake();
    void Continue();
    void Fail(std::string reason);
    bool IsOpening() const { return state_ == State::Opening; }

    virtual void OnOpened() {}
    virtual void OnResumed() {}
    // Heartbeats come as empty frames.
    virtual void OnFrame(std::string_view payload) = 0;
    virtual void OnFailed(std::string reason) = 0;

    Socket socket_;
    TlsSession session_;

private:
    enum class State { Opening, Open, Closing, Closed };
    static constexpr std::size_t kReadSize = 2048;

    void Read();
    void Advance();
    void Receive(std::string_view bytes);
    void Write();
    void WakeAt(std::int64_t time);
    void OnWoken();

    State state_ = State::Opening;
    bool isMuted_ = false;
    asio::steady_timer timer_;
    Heartbeat heartbeat_;
    FrameDecoder decoder_;
    std::string writing_;
    std::array<char, kReadSize> readBuffer_;
};

}  // namespace hangars::net

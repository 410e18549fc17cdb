#pragma once

#include <memory>
#include <string>

namespace hangars {

// A TLS port on loopback that takes every connection and its handshake, and then never says anything that
// means something: it keeps a connection warm with heartbeats, or sends it one byte a second of a frame that
// never ends. It serves on a thread of its own for as long as it lives.
class MuteServer {
public:
    enum class Sends { Heartbeats, OneByteASecond };

    explicit MuteServer(Sends sends);
    ~MuteServer();

    int Port() const;
    // What a client must take for the server's certificate.
    const std::string& CertificatePem() const;
    // The connections whose handshake has gone through.
    int Connections() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace hangars

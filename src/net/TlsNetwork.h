#pragma once

#include <memory>
#include <string>

#include "net/Transport.h"

namespace hangars::net {

// Real connections: TLS over TCP, all served by one network thread. The program owns it.
class TlsNetwork final : public Network {
public:
    // With a certificate (PEM text) the server must present exactly that one. Without, the server's must be
    // trusted by the system's store and be made out to the host. Throws when the text is no certificate.
    explicit TlsNetwork(const std::string& certificatePem = {});
    ~TlsNetwork() override;

    std::unique_ptr<Transport> Connect(const std::string& host, int port) override;

private:
    class Worker;
    class TlsTransport;

    std::shared_ptr<Worker> worker_;  // Shared with the transports, which may outlive this object.
};

}  // namespace hangars::net

#pragma once

#include <string>

#include "net/TlsListener.h"
#include "server/Server.h"
#include "server/core/JobThread.h"

namespace hangars::server {

// The game logic on its TLS port. The server program owns it.
class Host {
public:
    // Listens at once, or throws std::runtime_error with one clear line. From here on SIGTERM and SIGINT
    // stop the host instead of killing the process.
    Host(const ServerSettings& settings, const std::string& certificatePem, const std::string& privateKeyPem,
         Accounts& accounts, const Clock& clock, Random& random);

    int Port() const { return listener_.Port(); }
    // Serves on the calling thread until a signal or Stop. Matches that are still running move no coins.
    void Run();
    // From any thread.
    void Stop() { listener_.Stop(); }

private:
    net::TlsListener listener_;
    JobThread jobs_;
    Server server_;
};

}  // namespace hangars::server

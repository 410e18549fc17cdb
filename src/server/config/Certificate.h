#pragma once

#include <string>
#include <vector>

namespace hangars::server {

// A TLS certificate and its private key, both as PEM text. The game port and the web port share one.
struct Certificate {
    std::string certificatePem;
    std::string privateKeyPem;

    // A self-signed certificate for loopback and for the given further names or addresses. Throws
    // std::runtime_error if it cannot be made.
    static Certificate Make(const std::vector<std::string>& hosts = {});

    // Throws std::runtime_error unless both parts can be read and belong together.
    void Check() const;
    bool IsValidFor(const std::string& host) const;
};

}  // namespace hangars::server

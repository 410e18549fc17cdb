#pragma once

#include <string>

namespace hangars::server {

class Random;
struct ServerSettings;

// What the server makes at its first start, keeps in its data folder and never logs.
struct Secrets {
    // Signs the test store's receipts.
    std::string receiptKey;
    // "user:password" that purchase verifications must present. Players get it in client.toml.
    std::string verificationCredential;

    static Secrets Make(Random& random);

    // The verification credential of the settings if they have one, else the one above.
    const std::string& CredentialInForce(const ServerSettings& settings) const;
};

}  // namespace hangars::server

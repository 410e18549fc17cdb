/*
 * Makes the random secrets and picks the credential that purchase verifications must match.
 */
#include "server/config/Secrets.h"

#include "server/Random.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {

Secrets Secrets::Make(Random& random) {
    constexpr int kKeyDigits = 64;
    constexpr int kPasswordDigits = 32;
    return {.receiptKey = random.Hex(kKeyDigits),
            .verificationCredential = "hangars:" + random.Hex(kPasswordDigits)};
}

// Returns a reference into `settings` or into this object, so both must outlive its use.
const std::string& Secrets::CredentialInForce(const ServerSettings& settings) const {
    const std::string& chosen = settings.web.verificationCredential;
    return chosen.empty() ? verificationCredential : chosen;
}

}  // namespace hangars::server

#include "server/config/Secrets.h"

#include "server/Random.h"

namespace hangars::server {

Secrets Secrets::Make(Random& random) {
    constexpr int kKeyDigits = 64;
    constexpr int kPasswordDigits = 32;
    return {.receiptKey = random.Hex(kKeyDigits),
            .verificationCredential = "hangars:" + random.Hex(kPasswordDigits)};
}

}  // namespace hangars::server

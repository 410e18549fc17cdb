#pragma once

#include "server/AccountsFixture.h"
#include "server/config/Secrets.h"
#include "server/web/WebApi.h"

namespace hangars::server {

// The web API over Ann's and Bob's accounts.
class WebFixture : public AccountsFixture {
protected:
    // One grey pixel.
    static std::string Photo() {
        using namespace std::string_literals;
        return "\x89PNG\r\n\x1a\n"
               "\0\0\0\x0dIHDR\0\0\0\1\0\0\0\1\x08\0\0\0\0\x3a\x7e\x9b\x55"
               "\0\0\0\x0aIDAT\x78\x9c\x63\x68\0\0\0\x82\0\x81\x77\xcd\x72\xb6"
               "\0\0\0\0IEND\xae\x42\x60\x82"s;
    }

    // The Base64 of the credential below.
    static constexpr const char* kAuthorization = "Basic dXNlcjpwYXNzd29yZA==";
    const WebApi api{settings, {"the receipt key", "user:password"}, accounts, clock, random};
};

}  // namespace hangars::server

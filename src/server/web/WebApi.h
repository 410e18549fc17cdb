#pragma once

#include <string>
#include <string_view>

#include "server/web/TestStore.h"
#include "server/web/WebRequest.h"
#include "server/web/WebResponse.h"

namespace hangars::server {

class Accounts;
struct Secrets;
struct ServerSettings;

// The web API and the test store as a plain function from request to response, which any thread may call.
// Whoever starts the server owns it; WebHost puts it on a port, and a simulation calls it directly.
class WebApi {
public:
    WebApi(const ServerSettings& settings, const Secrets& secrets, Accounts& accounts, const Clock& clock,
           Random& random);

    WebResponse Handle(const WebRequest& request) const;

private:
    static constexpr std::string_view kPhotoFolder = "/pelmora/photo/";

    // The update and news check, the privacy page and the rankings (WebApiInfo.cpp).
    WebResponse GetInfo(const WebRequest& request) const;
    WebResponse GetPrivacyPolicy(const WebRequest& request) const;
    WebResponse GetCoinRank(const WebRequest& request) const;
    WebResponse GetRankList(const WebRequest& request) const;

    // Nicknames and photos (WebApiProfile.cpp).
    WebResponse UpdateNickname(const WebRequest& request) const;
    WebResponse GetNextPhotoNumber(const WebRequest& request) const;
    WebResponse SavePhoto(const WebRequest& request) const;
    WebResponse GetPhoto(const WebRequest& request) const;

    // The store and its receipts (WebApiStore.cpp).
    WebResponse ListProducts(const WebRequest& request) const;
    WebResponse SellProduct(const WebRequest& request) const;
    WebResponse VerifyPurchase(const WebRequest& request) const;

    // A player id is public, so it takes the installation token to act under it.
    bool MayActFor(std::string_view id, const WebRequest& request) const;

    const ServerSettings& settings_;
    Accounts& accounts_;
    TestStore store_;
    std::string expectedAuthorization_;
};

}  // namespace hangars::server

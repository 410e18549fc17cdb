/*
 * Answers a request by looking up its path in a fixed table and calling the member function listed
 * there. An unknown path gives 404, and a known one with another method gives 405. Handle does not
 * check who is asking: a handler that acts for a player has to call MayActFor itself.
 */
#include "server/web/WebApi.h"

#include "server/Crypto.h"
#include "server/accounts/Accounts.h"
#include "server/config/Secrets.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {

// Keeps references to the settings and accounts, so both must outlive this object. The expected
// header is built once, scheme included, because VerifyPurchase compares the whole header value.
WebApi::WebApi(const ServerSettings& settings, const Secrets& secrets, Accounts& accounts, const Clock& clock,
               Random& random)
    : settings_(settings),
      accounts_(accounts),
      store_(secrets.receiptKey, clock, random),
      expectedAuthorization_("Basic " + Base64(secrets.CredentialInForce(settings))) {}

WebResponse WebApi::Handle(const WebRequest& request) const {
    struct Endpoint {
        std::string_view method;
        // One that ends in "/" takes everything below it.
        std::string_view path;
        WebResponse (WebApi::*handler)(const WebRequest&) const;
    };
    // Handle stops at the first path that matches, so a second row for the same path with another
    // method would never be reached.
    static constexpr Endpoint kEndpoints[] = {
        {"GET", "/varnholt/get_info.php", &WebApi::GetInfo},
        {"GET", "/varnholt/ludo_privacypolicy.htm", &WebApi::GetPrivacyPolicy},
        {"GET", "/pelmora/get_my_rank_coin.php", &WebApi::GetCoinRank},
        {"GET", "/pelmora/get_rank_list.php", &WebApi::GetRankList},
        {"POST", "/pelmora/update_pinfo.php", &WebApi::UpdateNickname},
        {"POST", "/pelmora/get_photo.php", &WebApi::GetNextPhotoNumber},
        {"POST", "/pelmora/save_photo.php", &WebApi::SavePhoto},
        {"GET", kPhotoFolder, &WebApi::GetPhoto},
        {"POST", "/pelmora/pcoins_android.php", &WebApi::VerifyPurchase},
        {"GET", "/store/products", &WebApi::ListProducts},
        {"POST", "/store/purchase", &WebApi::SellProduct},
    };

    const std::string_view path = request.Path();
    for (const Endpoint& endpoint : kEndpoints) {
        // "/pelmora/photo/7_2.png" matches the photo folder by its beginning, while
        // "/store/products/" equals no path and ends as 404.
        if (endpoint.path.ends_with('/') ? !path.starts_with(endpoint.path) : path != endpoint.path) continue;
        if (request.method != endpoint.method)
            return WebResponse::Text("wrong method", WebResponse::kWrongMethod);
        return (this->*endpoint.handler)(request);
    }
    return WebResponse::Text("not found", WebResponse::kNotFound);
}

// The ban comes first, so even the right token does not help a banned id.
bool WebApi::MayActFor(std::string_view id, const WebRequest& request) const {
    return !settings_.IsBanned(id) && accounts_.IsOwner(id, request.token);
}

}  // namespace hangars::server

#include <fmt/core.h>

#include "server/Crypto.h"
#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"
#include "server/web/WebApi.h"

namespace hangars::server {
namespace {

WebResponse Verdict(std::string_view verdict, int status = WebResponse::kOk) {
    return WebResponse::Json(fmt::format(R"({{"status":"{}"}})", verdict), status);
}

WebResponse StoreClosed() { return WebResponse::Text("the test store is off", WebResponse::kNotFound); }

}  // namespace

WebResponse WebApi::ListProducts(const WebRequest&) const {
    return settings_.HasTestStore() ? WebResponse::Json(TestStore::ListProducts()) : StoreClosed();
}

WebResponse WebApi::SellProduct(const WebRequest& request) const {
    if (!settings_.HasTestStore()) return StoreClosed();
    const auto order = store_.Sell(request.Field("product"));
    return order ? WebResponse::Json(*order) : WebResponse::Text("no such product", WebResponse::kBadRequest);
}

// The game closes an order on any verdict, but keeps it and asks again after an error status. So whatever
// is not the receipt's own fault is an error status.
WebResponse WebApi::VerifyPurchase(const WebRequest& request) const {
    if (!IsSameSecret(request.authorization, expectedAuthorization_)) {
        return Verdict("unauthorized", WebResponse::kUnauthorized);
    }
    const std::string_view id = request.Field("pid");
    if (!MayActFor(id, request)) return Verdict("forbidden", WebResponse::kForbidden);

    // The signed data say what was bought; the field "pt" is only the client's word.
    const auto order = store_.Verify(request.Field("data"), request.Field("sig"));
    if (!order || !settings_.HasTestStore()) return Verdict("invalid");

    switch (accounts_.CreditPurchase(id, order->orderId, order->pack.id, order->pack.coins)) {
        // A buyer who asks again never got the first answer, and has the coins.
        case PurchaseResult::Credited:
        case PurchaseResult::AlreadyCredited:
            return Verdict("success");
        case PurchaseResult::SomebodyElses:
            return Verdict("duplicate");
        case PurchaseResult::Failed:
            break;
    }
    return Verdict("unavailable", WebResponse::kUnavailable);
}

}  // namespace hangars::server

/*
 * Judges whether a price may be offered and turns a failure reason into text; neither function
 * keeps any state.
 */
#include "platform/store/Store.h"

namespace hangars::platform {
namespace {

// Beyond the dearest pack in the currency that is worth the least.
constexpr double kMostPrice = 100'000'000;

}  // namespace

// NaN compares false, so it is refused along with zero and negative amounts; exactly 100,000,000
// still passes.
bool IsSanePrice(double price) { return price > 0 && price <= kMostPrice; }

std::string_view NameOf(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        case PurchaseFailureReason::PaymentDeclined:
            return "PaymentDeclined";
        case PurchaseFailureReason::DuplicateTransaction:
            return "DuplicateTransaction";
        case PurchaseFailureReason::Unknown:
            // Without a default label, compilers can warn when a new enumerator has no case here.
            break;
    }
    return "Unknown";
}

}  // namespace hangars::platform

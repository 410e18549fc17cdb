#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hangars::platform {

// Every product is a consumable.
struct Product {
    std::string id;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    std::string transactionId;  // Of its order that is still pending, if there is one.
};

enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};

// Whether a store's price is an amount that some currency could ask for a pack: above nothing, and not
// absurd. A product at any other price is not offered.
bool IsSanePrice(double price);

// The enumerator's name, as in "UserCancelled".
std::string_view NameOf(PurchaseFailureReason reason);

struct Order {
    enum class State { Pending, Confirmed, Failed };

    State state = State::Pending;
    std::string id;
    std::vector<Product> cart;
    // A JSON object whose "Payload" is the text of another, with the signed "json" and its "signature".
    std::string receipt;
    PurchaseFailureReason failureReason = PurchaseFailureReason::Unknown;
    std::string details;  // Of the failure.
};

// The purchase client of the store. A paid order stays pending, and is delivered again after every
// fetch of the products, until it is confirmed. Owned by the Platform.
class Store {
public:
    // One listener at a time. The store outlives scenes, so a listener from one captures a Ref.
    struct Events {
        std::function<void(const Order&)> purchasePending;
        std::function<void(const Order&)> purchaseConfirmed;  // A confirmed order, or a failed one.
        std::function<void(const Order&)> purchaseFailed;
        std::function<void(const std::string& message)> disconnected;
        std::function<void(const std::vector<Product>&)> productsFetched;
        std::function<void(const std::vector<std::string>& failedIds, const std::string& reason)>
            productsFetchFailed;
    };
    using OnConnected = std::function<void(const std::optional<std::string>& error)>;

    virtual ~Store() = default;

    virtual void Connect(OnConnected onDone) = 0;
    virtual void FetchProducts(std::vector<std::string> ids) = 0;
    // All that have been fetched so far.
    virtual std::vector<Product> Products() const = 0;
    virtual void Purchase(const std::string& productId) = 0;
    virtual void Confirm(const Order& order) = 0;

    Events events;
};

}  // namespace hangars::platform

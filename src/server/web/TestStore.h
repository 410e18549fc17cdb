#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Rewards.h"

namespace hangars::server {

class Clock;
class Random;

// An order whose receipt carries the store's signature.
struct SignedOrder {
    std::string orderId;
    rules::CoinPack pack;
};

// Stands in for a platform's store: it sells the coin packs for no money and signs the receipts. It keeps
// no state, since the signature alone proves an order. The web API owns it.
class TestStore {
public:
    TestStore(std::string receiptKey, const Clock& clock, Random& random);

    // A JSON array of {"id", "price", "currency"}.
    static std::string ListProducts();
    // A new order as the JSON object {"orderId", "productId", "receipt"}; nothing for an unknown product.
    std::optional<std::string> Sell(std::string_view productId) const;
    std::optional<SignedOrder> Verify(std::string_view purchaseData, std::string_view signature) const;

private:
    std::string receiptKey_;
    const Clock& clock_;
    Random& random_;
};

}  // namespace hangars::server

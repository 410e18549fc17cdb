/*
 * Sells coin packs as signed JSON and checks such orders later. Sell signs the exact text of the
 * order and wraps it twice, as a string in the payload and that as a string in the receipt. Verify
 * needs the same text and signature back.
 */
#include "server/web/TestStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "server/Clock.h"
#include "server/Crypto.h"
#include "server/Random.h"

namespace hangars::server {
namespace {

using Json = nlohmann::json;

constexpr int kOrderIdDigits = 32;
constexpr double kCentsPerDollar = 100;

const rules::CoinPack* FindPack(std::string_view productId) {
    const auto* pack = std::ranges::find(rules::kCoinPacks, productId, &rules::CoinPack::id);
    return pack == rules::kCoinPacks.end() ? nullptr : pack;
}

}  // namespace

TestStore::TestStore(std::string receiptKey, const Clock& clock, Random& random)
    : receiptKey_(std::move(receiptKey)), clock_(clock), random_(random) {}

std::string TestStore::ListProducts() {
    // An explicit array, so that an empty table would give [] and not null.
    Json products = Json::array();
    for (const rules::CoinPack& pack : rules::kCoinPacks) {
        // The divisor is a double, so 199 cents become 1.99 and not 1.
        products.push_back({{"id", pack.id}, {"price", pack.usCents / kCentsPerDollar}, {"currency", "USD"}});
    }
    return products.dump();
}

std::optional<std::string> TestStore::Sell(std::string_view productId) const {
    if (!FindPack(productId)) return std::nullopt;
    const std::string orderId = "TEST-" + random_.Hex(kOrderIdDigits);
    const std::string data =
        Json{{"orderId", orderId}, {"productId", productId}, {"purchaseTime", clock_.Now()}}.dump();
    const Json payload{{"json", data}, {"signature", Sign(receiptKey_, data)}};
    const Json receipt{{"Payload", payload.dump()}};
    return Json{{"orderId", orderId}, {"productId", productId}, {"receipt", receipt.dump()}}.dump();
}

// The signature covers bytes, not meaning: the same JSON with another spacing or key order fails.
// Nothing is remembered, so the same order passes each time, and the caller must tell repeats by
// orderId.
std::optional<SignedOrder> TestStore::Verify(std::string_view purchaseData,
                                             std::string_view signature) const {
    if (!IsSameSecret(signature, Sign(receiptKey_, purchaseData))) return std::nullopt;

    // Only what Sell wrote gets this far.
    const Json data = Json::parse(purchaseData);
    const rules::CoinPack* pack = FindPack(data.at("productId").get<std::string>());
    // A pack may have left the table since it was sold.
    if (!pack) return std::nullopt;
    return SignedOrder{data.at("orderId").get<std::string>(), *pack};
}

}  // namespace hangars::server

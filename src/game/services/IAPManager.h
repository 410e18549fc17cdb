#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "platform/store/Store.h"

namespace hangars {

class ShopUtil;

// Connects to the store, starts purchases and has paid orders verified. An order is confirmed only after
// the web API's verdict; until then the store keeps it and delivers it again, so none is lost. It stands in
// the menu scene on the object "IAPManager".
class IAPManager : public Component {
public:
    void Start() override;

    void StartPurchaseItem(const std::string& productID);

    // The store's events.
    void OnProductsFetched(const std::vector<platform::Product>& products);
    void OnProductsFetchedFailed(const std::vector<std::string>& failedIds, const std::string& reason);
    void OnPurchasePending(const platform::Order& order);
    void OnPurchaseConfirmed(const platform::Order& order);
    void OnPurchaseFailed(const platform::Order& order);
    void OnStoreDisconnected(const std::string& message);

    static const platform::Product* GetFirstProductInOrder(const platform::Order& order);
    static std::string GetOrderIDFromGooglePurchaseJSON(std::string_view jsonStr);

private:
    void InitializeIAP();
    void OnStoreConnected(const std::optional<std::string>& error);
    void FetchProducts();
    void OnVerificationEnded(const platform::Order& order, bool hasVerdict);
    void OnPurchaseConfirmationFailed(const platform::Order& order);
    void PurchaseFailed(const platform::Product* product, const platform::Order& order);
    void FinishPendingOrderOf(const platform::Product* product);

    platform::Store* storeController = nullptr;
    std::optional<platform::Order> pendingOrder;  // The one that the store reported last.
    ShopUtil* shopUtil = nullptr;

    // By order id: the store may deliver an order again at any moment, and it must be credited only once.
    std::set<std::string> beingVerified_;
    std::set<std::string> judged_;
};

}  // namespace hangars

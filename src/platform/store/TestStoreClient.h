#pragma once

#include <string>
#include <vector>

#include "platform/store/Store.h"

namespace hangars::platform {

class Platform;
struct HttpReply;

// The client of the server's test store, which signs receipts and charges no money. That store keeps
// nothing, so the orders that await confirmation are kept here, encrypted, in a save file of their own.
// Buying a product whose order is still pending delivers that order again.
class TestStoreClient final : public Store {
public:
    explicit TestStoreClient(Platform& platform) : platform_(platform) {}

    void Connect(OnConnected onDone) override;
    void FetchProducts(std::vector<std::string> ids) override;
    std::vector<Product> Products() const override;
    void Purchase(const std::string& productId) override;
    void Confirm(const Order& order) override;

private:
    void DeliverProducts(const std::vector<std::string>& ids);
    void StartPurchase(const std::string& productId);
    void PlaceOrder(const std::string& productId);
    void OnOrderPlaced(const std::string& productId, const HttpReply& reply);
    void Fail(const std::string& productId, PurchaseFailureReason reason, std::string details);

    // The store's answers to the purchases, as they came.
    std::vector<std::string> LoadPending() const;
    Order OrderFrom(const std::string& answer) const;
    Product Describe(const std::string& productId) const;

    Platform& platform_;
    std::vector<Product> onSale_;
    std::vector<std::string> fetchedIds_;
    bool isPurchasing_ = false;
};

}  // namespace hangars::platform

#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "game/entity/MyPurchaseData.h"
#include "game/entity/ShopItem.h"

namespace hangars {

namespace platform {
struct Product;
}

class IAPManager;

// The catalogue of coin packs, and the web API's verification of each purchase before its coins are
// credited. The engine owns it; IAPManager talks to the store for it.
class ShopUtil {
public:
    // Told whether the web API gave a verdict, for or against. Without one the order must stay pending.
    using OnVerificationEnded = std::function<void(bool hasVerdict)>;

    static ShopUtil& GetInstance();

    ShopUtil();

    // The catalogue.
    void UpdatePrices(const std::vector<platform::Product>& products);
    const ShopItem* GetBoughtItem(std::string_view productId) const;
    // The smallest pack that covers the need, else the largest.
    const ShopItem* SuggestAShopItem(int coinsNeed) const;
    std::vector<std::string> GetItemIdList() const;
    static float GetUSDPrice(std::string_view itemTypeID);

    // Buying.
    void PurchaseItem(const ShopItem* item);
    Routine TellServerBoughtCoinAndroid(const ShopItem* shopItem, std::optional<MyPurchaseData> purchaseData,
                                        OnVerificationEnded onEnded = {});
    void AfterCoinsAddedInServer(const ShopItem* shopItem);
    IAPManager* GetIAPManager() const;

    // From the start of a purchase until its verification has ended or the store has failed it.
    bool IsPurchasing() const { return isPurchasing; }
    void StartPurchasing() { isPurchasing = true; }
    void StopPurchasing() { isPurchasing = false; }
    void PurchaseFailed() { isPurchasing = false; }

    bool billingSupported = false;  // The store has delivered its products.
    std::string productToBuy;
    std::vector<ShopItem> shopItems;  // Never resized, so a pointer to a pack stays good.

private:
    bool isPurchasing = false;
};

}  // namespace hangars

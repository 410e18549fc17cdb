#pragma once

#include <string>
#include <vector>

#include "game/menu/FreeCoinOffers.h"
#include "game/screens/GUIBase.h"

namespace hangars {

namespace ui {
class Sprite;
}
class GUIMainMenu;
class ShopItem;
class ShopItemController;
class ShopUtil;

enum class ShopPage { Purchase = 0, Daily = 1 };

// The shop page, with a tab of coin packs and a tab of free coins. The menu scene owns it.
class GUIShop : public GUIBase, public FreeCoinOffers {
public:
    GUIShop() : FreeCoinOffers(static_cast<Component&>(*this)) {}

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void BtnOkClicked();
    void BtnPurchaseClicked();
    void BtnFreeCoinsClicked();
    void ShopItemClicked(const GameObject& row);
    void BtnLikeFacebookClicked();
    void BtnTapjoyClicked();

    void ChangeTab(ShopPage page);
    void OnPageUpdate();
    void UpdatePrices();
    void InitFreeCoin() {}  // The scene lays the offers out.
    void RefreshCoins(bool updateMainMenu);
    void AddFreeCoinsToServerResult(const std::string& freeCoinType, int coins, bool isSuccess);

    GUIBase* lastPage = nullptr;  // The way back: whoever opens the shop sets it.
    GUIMainMenu* guiMainMenu = nullptr;
    ShopPage curShopPage = ShopPage::Purchase;
    ui::Label* lblCoins = nullptr;

    GameObject* coinsShopPage = nullptr;
    ui::Sprite* btnCoin = nullptr;
    ui::Label* lblBtnCoin = nullptr;
    std::vector<ShopItemController*> shopItemControllers;  // In the order of the catalogue.

    GameObject* dailyShopPage = nullptr;
    ui::Sprite* btnDaily = nullptr;
    ui::Label* lblBtnDaily = nullptr;

private:
    void InitList();
    void BuyItem(const ShopItem& item);
    Routine BtnLikeFacebookClickedCoroutine();

    ShopUtil* shopUtil = nullptr;
};

}  // namespace hangars

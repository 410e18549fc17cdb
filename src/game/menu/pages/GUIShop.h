#pragma once

#include <string>
#include <vector>

#include "engine/Required.h"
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

    Required<GUIBase> lastPage{this, "lastPage"};  // The way back: whoever opens the shop sets it.
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    ShopPage curShopPage = ShopPage::Purchase;
    Required<ui::Label> lblCoins{this, "lblCoins"};

    Required<GameObject> coinsShopPage{this, "coinsShopPage"};
    Required<ui::Sprite> btnCoin{this, "btnCoin"};
    Required<ui::Label> lblBtnCoin{this, "lblBtnCoin"};
    std::vector<ShopItemController*> shopItemControllers;  // In the order of the catalogue.

    Required<GameObject> dailyShopPage{this, "dailyShopPage"};
    Required<ui::Sprite> btnDaily{this, "btnDaily"};
    Required<ui::Label> lblBtnDaily{this, "lblBtnDaily"};

private:
    void InitList();
    void BuyItem(const ShopItem& item);
    Routine BtnLikeFacebookClickedCoroutine();

    ShopUtil* shopUtil = nullptr;
};

}  // namespace hangars

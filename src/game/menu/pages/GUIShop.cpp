/*
 * Runs the shop page: it fills the rows of coin packs from ShopUtil's catalogue, switches between
 * the packs and the free coins, and starts purchases. Awake must come first, because it sets
 * shopUtil and wires the rows' buttons; each OnEnable then rewrites the rows and opens the packs
 * tab. Rows and catalogue are matched by position, and a click finds its item through the number
 * in the row's name. The balance on display is read from the save by RefreshCoins.
 */
#include "game/menu/pages/GUIShop.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/menu/widgets/ShopItemController.h"
#include "game/menu/widgets/TabLook.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/services/ShopUtil.h"
#include "platform/Platform.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr float kLikeRewardDelay = 1;  // Lets the page open first.

}  // namespace

void GUIShop::Awake() {
    GUIBase::Awake();
    shopUtil = &ShopUtil::GetInstance();
    gamePageType = GamePage::Shop;
    for (ShopItemController* item : shopItemControllers) {
        GameObject* row = item->gameObject;
        // The handler keeps a bare pointer to the row, whose own button holds the handler.
        row->Get<ui::Button>()->onClick = [this, row] { ShopItemClicked(*row); };
    }
}

void GUIShop::OnEnable() {
    GUIBase::OnEnable();
    InitList();  // The language and the store's prices may have changed since the last visit.
    ChangeTab(ShopPage::Purchase);
    RefreshCoins(false);
    gameUtil->TrackEvent("Shop");
}

void GUIShop::Update() {
    if (PageBackKeyReleased()) BtnOkClicked();
}

// Stops at the shorter of the two lists, so surplus rows or items are left alone. An item that
// isn't offered hides its row without moving the others up, which keeps positions and indices in
// step.
void GUIShop::InitList() {
    const std::string unit = ui::Localize("coin");
    for (std::size_t i = 0; i < std::min(shopUtil->shopItems.size(), shopItemControllers.size()); ++i) {
        shopItemControllers[i]->gameObject->SetActive(shopUtil->shopItems[i].isOffered);
        shopItemControllers[i]->lblCoins->SetText(shopUtil->shopItems[i].GetCoinsString(unit));
        shopItemControllers[i]->lblExchange->SetText(shopUtil->shopItems[i].GetExchangeString(unit));
    }
    UpdatePrices();
}

void GUIShop::UpdatePrices() {
    for (std::size_t i = 0; i < std::min(shopUtil->shopItems.size(), shopItemControllers.size()); ++i) {
        shopItemControllers[i]->lblPrice->SetText(shopUtil->shopItems[i].GetPriceString());
    }
}

// Also copies the saved balance to the current player object, if there is one, so that both agree.
void GUIShop::RefreshCoins(bool /*updateMainMenu*/) {
    const std::int64_t coins = gameUtil->GetCoinsFromSave();
    lblCoins->SetText(gameUtil->GetCoinsStr(coins, /*withUnit=*/false));
    if (gameUtil->me) gameUtil->me->coins = coins;
}

void GUIShop::ChangeTab(ShopPage page) {
    // Must be set before OnPageUpdate, which reads it to decide whether the free-coin buttons need
    // refreshing.
    curShopPage = page;
    const bool showsPacks = page == ShopPage::Purchase;
    coinsShopPage->SetActive(showsPacks);
    dailyShopPage->SetActive(!showsPacks);
    (showsPacks ? kSelectedCoinTab : kUnselectedTab).ApplyTo(*btnCoin, *lblBtnCoin);
    (showsPacks ? kUnselectedTab : kSelectedTab).ApplyTo(*btnDaily, *lblBtnDaily);
    OnPageUpdate();
}

void GUIShop::OnPageUpdate() {
    if (curShopPage == ShopPage::Daily) RefreshButtons();
}

void GUIShop::BtnOkClicked() { PressToSwitchPage(*lastPage, /*isMoveToLeftSide=*/false); }

void GUIShop::BtnPurchaseClicked() {
    // The tab is tested first, so a tap on the tab already open doesn't reach AcceptPress.
    if (curShopPage != ShopPage::Purchase && AcceptPress()) ChangeTab(ShopPage::Purchase);
}

void GUIShop::BtnFreeCoinsClicked() {
    if (curShopPage != ShopPage::Daily && AcceptPress()) ChangeTab(ShopPage::Daily);
}

// A row named "2" buys shopItems[2]. A name that isn't a number becomes -1, which fails the range
// check, so nothing is bought. The index is worked out at the click and captured by value, so the
// delayed action doesn't need the row.
void GUIShop::ShopItemClicked(const GameObject& row) {
    ClickThen(*this, [this, index = ParseWholeNumber(row.name).value_or(-1)] {
        if (!shopUtil->billingSupported) {
            Log("billing not supported");
            ShowNativeMessage({.title = "shop", .message = "shop_unavailable"});
        } else if (index >= 0 && index < std::ssize(shopUtil->shopItems)) {
            BuyItem(shopUtil->shopItems[index]);
        }
    });
}

void GUIShop::BuyItem(const ShopItem& item) {
    // Recorded before the purchase starts, so the id is already in place while PurchaseItem runs.
    shopUtil->productToBuy = item.id;
    gameUtil->TrackEvent("Buy_Coins_Clicked", "coins", item.coins);
    shopUtil->PurchaseItem(&item);
}

void GUIShop::BtnLikeFacebookClicked() {
    PlayClick();
    StartRoutine(BtnLikeFacebookClickedCoroutine());
}

// Waits out the button delay, opens the page, and asks for the reward a second later.
Routine GUIShop::BtnLikeFacebookClickedCoroutine() {
    co_await Seconds(kButtonDelay);
    platform::Platform& platform = platform::Platform::Get();
    platform.OpenUrl(platform.settings.links.facebook);
    co_await Seconds(kLikeRewardDelay);
    Request(kLikeReward);
}

// There is no offer wall behind this, so the shop has no button for it.
void GUIShop::BtnTapjoyClicked() {
    PlayClick();
    if (!gameUtil->HasInternetConnection()) mainMenuSFSController->ShowNoInternetConnectionMessage();
}

// The label is refreshed after TakeResult, so it shows the balance saved by then.
void GUIShop::AddFreeCoinsToServerResult(const std::string& freeCoinType, int coins, bool isSuccess) {
    TakeResult(freeCoinType, coins, isSuccess);
    RefreshCoins(false);
}

}  // namespace hangars

/*
 * Keeps the list of coin packs and carries a purchase from the tap to the credited coins. The
 * packs are built once from the rules' table with their US prices; UpdatePrices then lays the
 * store's own prices over them and opens billing. PurchaseItem marks a purchase as running and
 * hands the id to IAPManager. TellServerBoughtCoinAndroid posts the receipt to the web API, clears
 * the mark and, on success, has AfterCoinsAddedInServer credit the coins.
 */
#include "game/services/ShopUtil.h"

#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Service.h"
#include "game/entity/Player.h"
#include "game/menu/pages/GUIShop.h"
#include "game/screens/Notice.h"
#include "game/services/APIUtil.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/IAPManager.h"
#include "platform/Platform.h"
#include "platform/store/Store.h"
#include "platform/web/Json.h"
#include "platform/web/Url.h"
#include "rules/Rewards.h"

namespace hangars {
namespace {

// None stands for no usable answer and is kept apart from Refused, because the caller may close
// the order only on a real verdict.
enum class Verdict { None, Refused, Verified };

// The cast comes before the division so that the cents survive: 499 gives 4.99, where integer
// division would give 4.
float ListPrice(const rules::CoinPack& pack) { return static_cast<float>(pack.usCents) / 100; }

platform::WebRequest RequestVerification(const std::string& playerId, const ShopItem& item,
                                         const MyPurchaseData& purchase) {
    platform::Platform& platform = platform::Platform::Get();
    return platform.Send({
        .url = APIUtil::APIServerUrl() + "pcoins_android.php",
        .form = {{"pid", playerId},
                 {"pt", item.type},
                 {"data", purchase.purchaseData},
                 {"sig", purchase.purchaseSignature}},
        .headers = {{"Authorization", "Basic " + platform::Base64Encode(platform.settings.store.credential)}},
    });
}

Verdict VerdictOf(const platform::HttpReply& reply) {
    if (reply.Failed()) {
        LogWarning("www error: {}", reply.error);
        return Verdict::None;
    }
    // Anything but a JSON object is a broken reply and no refusal: it must not cost the player an order.
    const std::optional<platform::Json> json = platform::Json::Parse(reply.body);
    if (!json || !json->IsObject()) return Verdict::None;
    // From here on the server has spoken: an object with any other status text is a verdict
    // against the purchase, not a broken reply.
    return (*json)["status"].Text() == "success" ? Verdict::Verified : Verdict::Refused;
}

}  // namespace

ShopUtil& ShopUtil::GetInstance() { return Service<ShopUtil>(); }

ShopUtil::ShopUtil() {
    // The table's order is kept, and SuggestAShopItem depends on it.
    for (const rules::CoinPack& pack : rules::kCoinPacks) {
        shopItems.emplace_back(std::string(pack.id), std::string(pack.type), pack.coins, ListPrice(pack));
    }
}

void ShopUtil::UpdatePrices(const std::vector<platform::Product>& products) {
    // An empty delivery changes nothing, so billing stays closed until the store has sent at least
    // one product.
    if (products.empty()) return;
    billingSupported = true;
    for (const platform::Product& product : products) {
        for (ShopItem& item : shopItems) {
            if (item.id != product.id) continue;
            // A pack with an unusable price is withdrawn and keeps its former price and currency.
            // A later delivery with a sane price offers it again.
            item.isOffered = platform::IsSanePrice(product.localizedPrice);
            if (!item.isOffered) continue;
            item.price = static_cast<float>(product.localizedPrice);
            item.SetCurrencyCode(product.isoCurrencyCode);
        }
    }
}

// The pointer leads into shopItems, and is null for an id that is not in the catalogue.
const ShopItem* ShopUtil::GetBoughtItem(std::string_view productId) const {
    for (const ShopItem& item : shopItems) {
        if (item.id == productId) return &item;
    }
    return nullptr;
}

// Takes the first pack that is large enough, which is the smallest only while the packs are in
// ascending order of coins. With packs of 100, 500 and 1000, a need of 300 gives 500, and a need
// of 5000 falls through to 1000.
const ShopItem* ShopUtil::SuggestAShopItem(int coinsNeed) const {
    for (const ShopItem& item : shopItems) {
        if (item.coins >= coinsNeed) return &item;
    }
    return shopItems.empty() ? nullptr : &shopItems.back();
}

std::vector<std::string> ShopUtil::GetItemIdList() const {
    std::vector<std::string> ids;
    for (const ShopItem& item : shopItems) ids.push_back(item.id);
    return ids;
}

// Reads the rules' table and not shopItems, whose prices may be in another currency by now. It
// matches the pack's type, not its id, and gives 0 for an unknown one.
float ShopUtil::GetUSDPrice(std::string_view itemTypeID) {
    for (const rules::CoinPack& pack : rules::kCoinPacks) {
        if (pack.type == itemTypeID) return ListPrice(pack);
    }
    return 0;
}

void ShopUtil::PurchaseItem(const ShopItem* item) {
    if (!item || !item->isOffered || !billingSupported) return;
    // The mark is set before the store is asked, so that a failure reported at once can still
    // clear it.
    StartPurchasing();
    productToBuy = item->id;
    GameUtil::GetInstance().TrackEvent("purchase_start", {{"item", item->id}});
    if (IAPManager* manager = GetIAPManager()) manager->StartPurchaseItem(item->id);
}

// The receipt and the callback are taken by value because the routine outlives the call that
// starts it. The item may be a pointer, since shopItems is never resized.
Routine ShopUtil::TellServerBoughtCoinAndroid(const ShopItem* shopItem,
                                              std::optional<MyPurchaseData> purchaseData,
                                              OnVerificationEnded onEnded) {
    GameUtil& gameUtil = GameUtil::GetInstance();
    const std::string playerId = gameUtil.GetMySavedId();
    Verdict verdict = Verdict::None;
    if (shopItem && purchaseData && !playerId.empty()) {
        const platform::WebRequest request = RequestVerification(playerId, *shopItem, *purchaseData);
        co_await UntilDone(request);
        verdict = VerdictOf(request.Reply());
    } else {
        // With nothing to verify, the routine still waits a frame, so the outcome is not reported
        // from within the caller's own call.
        co_await NextFrame();
    }

    StopPurchasing();
    if (verdict == Verdict::Verified) {
        AfterCoinsAddedInServer(shopItem);
        ShowNativeMessage({.title = "shop", .message = "purchase_success"});
    } else {
        ShowNativeMessage({.title = "shop", .message = "purchase_invalid"});
        gameUtil.TrackEvent("Purchase_Coin_Failed", "reason", "Invalid Signature");
    }
    // A refusal and a missing verdict show the same message above; only this argument tells them
    // apart.
    if (onEnded) onEnded(verdict != Verdict::None);
}

void ShopUtil::AfterCoinsAddedInServer(const ShopItem* shopItem) {
    if (!shopItem) return;
    GameUtil& gameUtil = GameUtil::GetInstance();
    gameUtil.AddCoins(shopItem->coins);
    // The balance in memory is read back from the save after the credit, not added to separately,
    // so the two cannot drift apart.
    if (gameUtil.me) gameUtil.me->coins = gameUtil.GetCoinsFromSave();

    if (gameUtil.CurrentPageType() == GamePage::Shop) {
        if (GUIShop* shop = gameUtil.GetGUIShop()) shop->RefreshCoins(false);
    }
    gameUtil.TrackEvent("Coin_Bought_Success", "coins", shopItem->coins);
    AdsUtil::GetInstance().displayAds = false;
}

// Looked up afresh on each call, and null when the scene has no such component, so callers must
// check it.
IAPManager* ShopUtil::GetIAPManager() const { return Scene::Get().FindComponent<IAPManager>("IAPManager"); }

}  // namespace hangars

/*
 * Registers for the store's events, fetches the catalogue's products once connected, and takes
 * each paid order through verification to its confirmation. A pending order goes from
 * OnPurchasePending to a routine of ShopUtil that asks the server, and OnVerificationEnded
 * confirms it once there is a verdict. Two sets of order ids keep a repeated delivery from being
 * verified twice. Failed purchases and failed confirmations meet in PurchaseFailed, which either
 * takes up the last pending order again or tells the player.
 */
#include "game/services/IAPManager.h"

#include "engine/Log.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"
#include "game/services/ShopUtil.h"
#include "platform/Platform.h"
#include "platform/web/Json.h"

namespace hangars {
namespace {

using platform::Json;
using platform::Order;
using platform::Product;

// A listener for the store, which outlives the scene.
template <class... Values>
std::function<void(Values...)> Listener(Ref<IAPManager> manager, void (IAPManager::*handler)(Values...)) {
    // The Ref is captured by value and tested on each call, so an event that arrives after the
    // manager is gone is dropped.
    return [manager, handler](Values... values) {
        if (manager) (manager.Get()->*handler)(values...);
    };
}

// The signed part of a receipt; a missing value when the receipt is unusable.
Json PayloadOf(const Order& order) {
    // The receipt is JSON whose "Payload" is itself a string of JSON, hence the two parses. A
    // failure in either gives an empty Json, so the caller's Has checks fail and nothing needs
    // catching here.
    const Json receipt = Json::Parse(order.receipt).value_or(Json());
    return Json::Parse(receipt["Payload"].Text()).value_or(Json());
}

// The product may be null, and is then logged with an empty id. The step, such as "Purchase",
// fills {0} at both places in the text.
void LogFailure(std::string_view step, const Product* product, const Order& order) {
    LogWarning("{0} failed - Product: '{1}',PurchaseFailureReason: {2},{0} Failure Details: {3}", step,
               product ? product->id : "", NameOf(order.failureReason), order.details);
}

}  // namespace

void IAPManager::Start() {
    // Must be set before the store is connected, because the handlers for connection and products
    // use it without a check.
    shopUtil = &ShopUtil::GetInstance();
    InitializeIAP();
}

void IAPManager::InitializeIAP() {
    storeController = platform::Platform::Get().store.get();
    platform::Store::Events& events = storeController->events;
    // The handlers are in place before Connect, so that an order reported while connecting is not
    // missed.
    events.purchasePending = Listener(this, &IAPManager::OnPurchasePending);
    events.purchaseConfirmed = Listener(this, &IAPManager::OnPurchaseConfirmed);
    events.purchaseFailed = Listener(this, &IAPManager::OnPurchaseFailed);
    events.disconnected = Listener(this, &IAPManager::OnStoreDisconnected);
    storeController->Connect(Listener(this, &IAPManager::OnStoreConnected));
}

void IAPManager::OnStoreConnected(const std::optional<std::string>& error) {
    // After an error no products are requested, so the prices stay as they were.
    if (error) {
        LogWarning("Could not connect to the store: {}", *error);
        return;
    }
    storeController->events.productsFetchFailed = Listener(this, &IAPManager::OnProductsFetchedFailed);
    storeController->events.productsFetched = Listener(this, &IAPManager::OnProductsFetched);
    FetchProducts();
}

void IAPManager::FetchProducts() { storeController->FetchProducts(shopUtil->GetItemIdList()); }

void IAPManager::StartPurchaseItem(const std::string& productID) {
    // The controller is null until Start has run; a request made before that, or without an id, is
    // ignored.
    if (storeController && !productID.empty()) storeController->Purchase(productID);
}

void IAPManager::OnProductsFetched(const std::vector<Product>& /*products*/) {
    // Takes the store's own product list rather than the one passed with the event.
    if (storeController) shopUtil->UpdatePrices(storeController->Products());
}

void IAPManager::OnProductsFetchedFailed(const std::vector<std::string>& failedIds,
                                         const std::string& reason) {
    LogWarning("Products fetch failed for {} products: {}", failedIds.size(), reason);
    shopUtil->billingSupported = false;
}

void IAPManager::OnPurchasePending(const Order& order) {
    // Stored before any check, so that FinishPendingOrderOf can take up even an order that is
    // turned back below.
    pendingOrder = order;
    const Product* product = GetFirstProductInOrder(order);
    if (!product) {
        LogWarning("Could not find product in order.");
        return;
    }
    const Json payload = PayloadOf(order);
    // The server needs both the signed text and its signature. Without them the order is left
    // unconfirmed.
    if (!payload.Has("json") || !payload.Has("signature")) return;
    const ShopItem* pack = shopUtil->GetBoughtItem(product->id);
    if (!pack) {
        LogWarning("The order for '{}' stays pending: the catalogue has no such pack.", product->id);
        return;
    }

    // An order that already has its verdict is only confirmed again, with no second request to the
    // server.
    if (judged_.contains(order.id)) {
        storeController->Confirm(order);
    } else if (beingVerified_.insert(order.id).second) {
        // The signed text is passed on exactly as received, since a signature holds only for the
        // same characters. The order id is read out of it.
        const std::string signedData = payload["json"].Text();
        const MyPurchaseData purchase{GetOrderIDFromGooglePurchaseJSON(signedData), pack->type, signedData,
                                      payload["signature"].Text()};
        // The order is captured by value because the verdict comes after this call has returned
        // and the caller's order may be gone.
        StartRoutine(shopUtil->TellServerBoughtCoinAndroid(
            pack, purchase, [this, order](bool hasVerdict) { OnVerificationEnded(order, hasVerdict); }));
    }
}

void IAPManager::OnVerificationEnded(const Order& order, bool hasVerdict) {
    // Comes before the check for a verdict: if the id stayed in the set, a later delivery of the
    // order would be taken for one still being verified and would be ignored.
    beingVerified_.erase(order.id);
    if (!hasVerdict) return;
    // Recorded before Confirm, so that a delivery during or after that call finds the order
    // judged.
    judged_.insert(order.id);
    storeController->Confirm(order);
}

void IAPManager::OnPurchaseConfirmed(const Order& order) {
    // A failed confirmation also arrives through this event and is told apart only by the order's
    // state.
    if (order.state == Order::State::Failed) {
        OnPurchaseConfirmationFailed(order);
    } else if (order.state != Order::State::Confirmed) {
        LogWarning("Unknown OnPurchaseConfirmed result.");
    } else if (!GetFirstProductInOrder(order)) {
        LogWarning("Could not find product in purchase confirmation.");
    }
}

void IAPManager::OnPurchaseConfirmationFailed(const Order& order) {
    const Product* product = GetFirstProductInOrder(order);
    if (!product) LogWarning("Could not find product in failed confirmation.");
    LogFailure("Confirmation", product, order);
    PurchaseFailed(product, order);
}

void IAPManager::OnPurchaseFailed(const Order& order) {
    const Product* product = GetFirstProductInOrder(order);
    if (!product) LogWarning("Could not find product in failed order.");
    LogFailure("Purchase", product, order);
    PurchaseFailed(product, order);
}

void IAPManager::PurchaseFailed(const Product* product, const Order& order) {
    // Runs for every kind of failure, before the cases part.
    shopUtil->PurchaseFailed();
    // A duplicate means that an earlier order for the pack is still open, so that one is resumed
    // and the player sees no failure message.
    if (order.failureReason == platform::PurchaseFailureReason::DuplicateTransaction) {
        FinishPendingOrderOf(product);
        return;
    }
    if (order.failureReason == platform::PurchaseFailureReason::UserCancelled) {
        GameUtil::GetInstance().TrackEvent("purchase_cancelled");
    } else {
        GameUtil::GetInstance().TrackEvent("purchase_failed", "reason", NameOf(order.failureReason));
    }
    ShowNativeMessage({.title = "shop", .message = "purchase_fail"});
}

// The store sells no pack twice while an order for it is pending, so that order is taken up again.
void IAPManager::FinishPendingOrderOf(const Product* product) {
    if (!product || product->transactionId.empty() || !pendingOrder) return;
    // OnPurchasePending assigns to pendingOrder, so it is given a copy and not a reference to the
    // field that it overwrites.
    const Order order = *pendingOrder;
    const Product* pendingProduct = GetFirstProductInOrder(order);
    // Only the last reported order is remembered; if it is for another pack, nothing happens.
    if (pendingProduct && pendingProduct->id == product->id) OnPurchasePending(order);
}

void IAPManager::OnStoreDisconnected(const std::string& message) {
    LogWarning("Store disconnected details: {}", message);
}

// The pointer leads into the order's own cart, so it is valid only while that order lives
// unchanged. An empty cart gives null, which callers must test.
const Product* IAPManager::GetFirstProductInOrder(const Order& order) {
    return order.cart.empty() ? nullptr : &order.cart.front();
}

std::string IAPManager::GetOrderIDFromGooglePurchaseJSON(std::string_view jsonStr) {
    return Json::Parse(jsonStr).value_or(Json())["orderId"].Text();
}

}  // namespace hangars

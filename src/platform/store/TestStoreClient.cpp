/*
 * Runs purchases against the server over HTTP and reports their progress through the listeners in
 * events. Connect fills the list of goods on sale, a fetch marks ids from that list as fetched,
 * and buying a fetched id leads through a sheet in the overlay to a POST. A good answer is saved
 * before it is announced and stays saved until Confirm removes it, so an order outlives a restart.
 * Fetching, buying and confirming do their reporting from tasks posted to the executor.
 */
#include "platform/store/TestStoreClient.h"

#include <algorithm>
#include <utility>

#include "platform/Platform.h"
#include "platform/web/Json.h"

namespace hangars::platform {
namespace {

constexpr std::string_view kPendingPath = "store?tag=pending&encrypt=true";
// An answer is kept until its order is confirmed; the store's own come to well under a kilobyte.
constexpr std::size_t kLongestAnswer = 16 * 1024;

// Takes the listener by value, so a listener may replace or clear its own event while it runs
// without destroying the function being called.
template <typename Event, typename... Arguments>
void Raise(Event listener, const Arguments&... arguments) {
    if (listener) listener(arguments...);
}

// Unreadable text becomes an empty Json, whose lookups give empty text and 0, so callers need no
// separate path for a parse error.
Json Parsed(const std::string& text) { return Json::Parse(text).value_or(Json()); }

bool Contains(const std::vector<std::string>& ids, const std::string& id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The pointer leads into the vector passed in and is good only until that vector changes.
const Product* FindProduct(const std::vector<Product>& products, const std::string& id) {
    const auto found =
        std::find_if(products.begin(), products.end(), [&id](const Product& each) { return each.id == id; });
    return found == products.end() ? nullptr : &*found;
}

}  // namespace

void TestStoreClient::Connect(OnConnected onDone) {
    const auto onReply = [this, onDone = std::move(onDone)](const HttpReply& reply) {
        if (reply.Failed()) return onDone("The store cannot be reached: " + reply.error);
        const Json list = Parsed(reply.body);
        if (!list.IsArray()) return onDone("The store's list of products is unreadable");

        // Reached only with a readable list, so a failed reconnect leaves the former one in place.
        onSale_.clear();
        for (const Json& item : list.Items()) {
            // A missing or unreadable price becomes 0, which StartPurchase later refuses through
            // IsSanePrice.
            onSale_.push_back({.id = item["id"].Text(),
                               .localizedPrice = item["price"].Number(),
                               .isoCurrencyCode = item["currency"].Text()});
        }
        onDone(std::nullopt);
    };
    platform_.Send({.url = platform_.settings.ServerUrl() + "store/products"}, onReply);
}

void TestStoreClient::FetchProducts(std::vector<std::string> ids) {
    platform_.executor.Post([this, ids = std::move(ids)] { DeliverProducts(ids); });
}

std::vector<Product> TestStoreClient::Products() const {
    std::vector<Product> products;
    // Described anew on each call, so transactionId follows the saved orders. An id that a later
    // Connect no longer lists comes back with price 0.
    for (const std::string& id : fetchedIds_) products.push_back(Describe(id));
    return products;
}

void TestStoreClient::Purchase(const std::string& productId) {
    platform_.executor.Post([this, productId] { StartPurchase(productId); });
}

void TestStoreClient::Confirm(const Order& order) {
    std::vector<std::string> pending = LoadPending();
    // Removes every saved answer with this order id. An id that is not saved removes nothing, yet
    // the confirmation is still raised.
    std::erase_if(pending, [&](const std::string& answer) { return OrderFrom(answer).id == order.id; });
    platform_.saves->Save(kPendingPath, std::move(pending));

    Order confirmed = order;
    confirmed.state = Order::State::Confirmed;
    platform_.executor.Post([this, confirmed] { Raise(events.purchaseConfirmed, confirmed); });
}

// One fetch can raise both events: with A on sale and B not, productsFetchFailed gets B first,
// then productsFetched gets A. Pending orders follow last.
void TestStoreClient::DeliverProducts(const std::vector<std::string>& ids) {
    std::vector<Product> fetched;
    std::vector<std::string> failedIds;
    for (const std::string& id : ids) {
        if (!FindProduct(onSale_, id)) {
            failedIds.push_back(id);
            continue;
        }
        if (!Contains(fetchedIds_, id)) fetchedIds_.push_back(id);
        fetched.push_back(Describe(id));
    }
    if (!failedIds.empty()) Raise(events.productsFetchFailed, failedIds, std::string("not on sale"));
    if (!fetched.empty()) Raise(events.productsFetched, fetched);
    // LoadPending returns a list of its own, so a listener that confirms an order here does not
    // disturb the loop.
    for (const std::string& answer : LoadPending()) Raise(events.purchasePending, OrderFrom(answer));
}

void TestStoreClient::StartPurchase(const std::string& productId) {
    if (isPurchasing_) {
        return Fail(productId, PurchaseFailureReason::ExistingPurchasePending,
                    "another purchase is under way");
    }
    if (!Contains(fetchedIds_, productId)) {
        return Fail(productId, PurchaseFailureReason::ProductUnavailable, "the product is not on sale");
    }
    if (!IsSanePrice(Describe(productId).localizedPrice)) {
        return Fail(productId, PurchaseFailureReason::ProductUnavailable, "the product has no sane price");
    }
    // Comes before the sheet opens, so a product with an order still to be confirmed is not paid
    // for again.
    for (const std::string& answer : LoadPending()) {
        const Order order = OrderFrom(answer);
        if (order.cart.front().id == productId) return Raise(events.purchasePending, order);
    }

    // Stays set from the opening of the sheet until the player refuses or the server's reply
    // arrives; another purchase in between fails with ExistingPurchasePending.
    isPurchasing_ = true;
    const auto answer = [this, productId](bool accepted) {
        // Keeps the sheet, and with it this function, alive to the end.
        const auto sheet = std::exchange(platform_.overlay.purchaseSheet, nullptr);
        // A second answer finds the sheet already taken and does nothing, so one sheet places at
        // most one order.
        if (!sheet) return;
        if (accepted) return PlaceOrder(productId);
        isPurchasing_ = false;
        Fail(productId, PurchaseFailureReason::UserCancelled, "the player closed the purchase sheet");
    };
    platform_.overlay.purchaseSheet =
        std::make_shared<PurchaseSheet>(PurchaseSheet{Describe(productId), answer});
}

void TestStoreClient::PlaceOrder(const std::string& productId) {
    platform_.Send(
        {.url = platform_.settings.ServerUrl() + "store/purchase", .form = {{"product", productId}}},
        [this, productId](const HttpReply& reply) { OnOrderPlaced(productId, reply); });
}

void TestStoreClient::OnOrderPlaced(const std::string& productId, const HttpReply& reply) {
    isPurchasing_ = false;
    // Without a whole answer the listeners hear disconnected and then a failed order; a status
    // such as 500 gives only the failed order, as PaymentDeclined.
    if (reply.status == 0) {
        Raise(events.disconnected, reply.error);
        return Fail(productId, PurchaseFailureReason::PurchasingUnavailable, reply.error);
    }
    if (reply.Failed()) return Fail(productId, PurchaseFailureReason::PaymentDeclined, reply.error);
    const Order order = OrderFrom(reply.body);
    // The id is required because Confirm finds the saved answer by it, and the product must be the
    // one that was asked for.
    if (reply.body.size() > kLongestAnswer || order.id.empty() || order.receipt.empty() ||
        order.cart.front().id != productId) {
        return Fail(productId, PurchaseFailureReason::Unknown, "the store's answer is unreadable");
    }

    // Saved before it is announced, since a listener may confirm at once and Confirm has to find
    // the answer in the list.
    std::vector<std::string> pending = LoadPending();
    pending.push_back(reply.body);
    platform_.saves->Save(kPendingPath, std::move(pending));
    // Built again from the answer now that it is saved, so that Describe finds it and the product
    // in the cart carries its transactionId. The order built above lacks that.
    Raise(events.purchasePending, OrderFrom(reply.body));
}

// The failed order has neither id nor receipt, but its cart names the product even when that is
// not on sale.
void TestStoreClient::Fail(const std::string& productId, PurchaseFailureReason reason, std::string details) {
    const Order failed{.state = Order::State::Failed,
                       .cart = {Describe(productId)},
                       .failureReason = reason,
                       .details = std::move(details)};
    Raise(events.purchaseFailed, failed);
}

std::vector<std::string> TestStoreClient::LoadPending() const {
    return platform_.saves->Load<std::vector<std::string>>(kPendingPath).value_or(std::vector<std::string>());
}

// The cart gets exactly one product even from an unreadable answer, which is why callers may use
// front() unchecked. The state stays at its default, Pending.
Order TestStoreClient::OrderFrom(const std::string& answer) const {
    const Json order = Parsed(answer);
    return {.id = order["orderId"].Text(),
            .cart = {Describe(order["productId"].Text())},
            .receipt = order["receipt"].Text()};
}

// An id that is not on sale yields a bare product with price 0. If several saved answers name the
// product, the last one supplies transactionId.
Product TestStoreClient::Describe(const std::string& productId) const {
    const Product* onSale = FindProduct(onSale_, productId);
    Product product = onSale ? *onSale : Product{.id = productId};
    for (const std::string& answer : LoadPending()) {
        const Json order = Parsed(answer);
        if (order["productId"].Text() == productId) product.transactionId = order["orderId"].Text();
    }
    return product;
}

}  // namespace hangars::platform

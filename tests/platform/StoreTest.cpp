/*
 * Buys from a store whose server is a function in the test and follows each order from payment to
 * confirmation. The store's events are written to `heard`, and the last pending order is kept in
 * lastOrder so that it can be confirmed. Restart launches the game again on the same device, so
 * what was saved there is found again. That is how the tests tell a pending order from a settled
 * one.
 */
#include <gmock/gmock.h>

#include "platform/Platform.h"
#include "support/BareGame.h"

namespace hangars::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TestStore : public testing::Test {
protected:
    TestStore() {
        game.device.web = [this](const HttpRequest& request) -> std::optional<HttpReply> {
            // A POST is a purchase and gets the reply the test has chosen; any other request gets
            // the two products.
            if (request.IsPost()) return purchaseReply;
            return HttpReply{
                200,
                R"([{"id":"small","price":0.99,"currency":"USD"},{"id":"large","price":4.99,"currency":"USD"}])"};
        };
        Restart();
    }

    // Starts a game that connects and fetches, as the shop does.
    void Restart() {
        game.Launch();
        Store& store = *game->store;
        store.events.purchasePending = [this](const Order& order) {
            heard.push_back("pending " + order.id + " " + order.receipt);
            lastOrder = order;
        };
        store.events.purchaseConfirmed = [this](const Order& order) {
            heard.push_back("confirmed " + order.id);
        };
        store.events.purchaseFailed = [this](const Order& order) {
            heard.emplace_back(NameOf(order.failureReason));
        };
        store.Connect([this, &store](const std::optional<std::string>& error) {
            if (error) return heard.push_back(*error);
            store.FetchProducts({"small", "large"});
        });
        // Gives the connection and the product list time to arrive, along with any orders still
        // pending.
        game.Wait(1);
    }

    void Buy(const std::string& product, bool accepts = true) {
        game->store->Purchase(product);
        game.Step();
        // The sheet is missing when there is nothing to ask, as for an unknown product or one
        // already paid for.
        if (const auto sheet = game->overlay.purchaseSheet) sheet->answer(accepts);
        // Longer than a request may take, so even one without a reply has failed by the time this
        // returns.
        game.Wait(HttpClient::kTimeoutSeconds + 1);
    }

    std::vector<std::string> TakeHeard() { return std::exchange(heard, {}); }

    // The reply and what is heard are declared before the game, so they outlive it and its
    // callbacks.
    std::optional<HttpReply> purchaseReply =
        HttpReply{200, R"({"orderId":"1","productId":"small","receipt":"R"})"};
    std::vector<std::string> heard;
    Order lastOrder;
    BareGame game;
};

TEST_F(TestStore, APaidOrderIsDeliveredAgainUntilItIsConfirmed) {
    Buy("small");
    EXPECT_THAT(TakeHeard(), ElementsAre("pending 1 R"));
    EXPECT_EQ(lastOrder.cart.at(0).localizedPrice, 0.99);
    EXPECT_EQ(lastOrder.cart.at(0).transactionId, "1");
    EXPECT_TRUE(game.device.saveFiles["store"].at("pending").encrypted);

    // From here on any new request would be a second payment. The order is instead delivered again
    // from what was saved.
    game.device.requests.clear();
    Buy("small");
    EXPECT_THAT(TakeHeard(), ElementsAre("pending 1 R"));
    EXPECT_THAT(game.device.requests, IsEmpty()) << "it is not paid for twice";

    Restart();
    EXPECT_THAT(TakeHeard(), ElementsAre("pending 1 R"));

    game->store->Confirm(lastOrder);
    game.Step();
    // After the confirmation a new start has nothing left to deliver, so "confirmed 1" is all that
    // is heard.
    Restart();
    EXPECT_THAT(TakeHeard(), ElementsAre("confirmed 1"));
}

TEST_F(TestStore, ConfirmingOneOrderLeavesTheOthersPending) {
    Buy("small");
    purchaseReply = {200, R"({"orderId":"2","productId":"large","receipt":"S"})"};
    Buy("large");
    // lastOrder is the second order by now, so only the first one may come back after the restart.
    game->store->Confirm(lastOrder);
    game.Step();
    heard.clear();

    Restart();
    EXPECT_THAT(heard, ElementsAre("pending 1 R"));
}

TEST_F(TestStore, EveryFailedPurchaseIsReportedAndLeavesNothingBehind) {
    Buy("unknown");
    Buy("small", /*accepts=*/false);
    // No reply, a refusal with status 400, and a success whose body isn't whole JSON: each has a
    // failure reason of its own.
    for (const auto& reply : std::vector<std::optional<HttpReply>>{std::nullopt, {{400, ""}}, {{200, "{"}}}) {
        purchaseReply = reply;
        Buy("small");
    }
    // If a failed purchase had been saved as pending, it would be delivered here and lengthen the
    // list.
    Restart();

    EXPECT_THAT(heard, ElementsAre("ProductUnavailable", "UserCancelled", "PurchasingUnavailable",
                                   "PaymentDeclined", "Unknown"));
}

TEST_F(TestStore, AServerWithoutAStoreFailsTheConnection) {
    game.device.web = [](const HttpRequest&) { return HttpReply{404}; };
    // Connect reports the error and the callback returns before FetchProducts, so there are no
    // products.
    Restart();

    EXPECT_THAT(heard, ElementsAre("The store cannot be reached: HTTP status 404"));
    EXPECT_THAT(game->store->Products(), IsEmpty());
}

}  // namespace
}  // namespace hangars::platform

/*
 * Takes a coin pack from the shop through the store's sheet, the server's verification and the
 * credit to the confirmation. The central rule is that an order stays pending in the store until
 * the server has decided, so that it can be delivered again. OpenMenu launches the game and waits
 * for the products, Buy answers the sheet, and ExpectResult waits for the message and dismisses
 * it. Calling OpenMenu again acts as a restart with the pending order still saved. Other tests
 * hand orders straight to the store's events.
 */
#include "game/entity/Player.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/IAPManager.h"
#include "game/services/PrefsUtil.h"
#include "game/services/ShopUtil.h"
#include "game/services/WebFlow.h"
#include "platform/Platform.h"
#include "platform/web/Json.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using platform::Json;
using platform::Order;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kPack = "varnholt.coin1";
constexpr const char* kVerification = "/pelmora/pcoins_android.php";
constexpr const char* kSuccess = R"({"status": "success"})";
// The space and the & in the id would show up in the verification form if the data were not
// escaped on its way.
constexpr const char* kSignedData = R"({"orderId":"A 1&"})";

// Three layers: the signed data is quoted as a string inside the payload, which is quoted again
// inside the receipt. The signature contains +, / and =, which a form would garble if they were
// not escaped.
std::string Receipt() {
    const std::string payload = R"({"json":)" + Json::Quote(kSignedData) + R"(,"signature":"c2ln+/="})";
    return R"({"Payload":)" + Json::Quote(payload) + "}";
}

class Purchase : public WebFlow {
protected:
    Purchase() {
        game.device.settings.store.credential = "shop:secret";
        // Only one pack is listed by the store, so the others have to show their built-in prices.
        answers["/store/products"] = Ok(R"([{"id": "varnholt.coin1", "price": 8, "currency": "HKD"}])");
        answers["/store/purchase"] = Ok(R"({"orderId": "A 1&", "productId": "varnholt.coin1", "receipt":)" +
                                        Json::Quote(Receipt()) + "}");
    }

    // An empty player id makes a verification fail before any request is sent, which leaves a
    // bought order pending. The id is saved before the wait, so that an order delivered again
    // during the start finds it.
    void OpenMenu(const Answer& verification, const char* playerId = "12345") {
        answers[kVerification] = verification;
        Launch([](Scene& scene) { scene.CreateRoot("IAPManager").Add<IAPManager>(); });
        PrefsUtil::SaveValue(PrefsUtil::UserId, playerId);
        GameUtil::GetInstance().hasInitedFirebase = true;
        game.RunUntil([] { return Shop().billingSupported; });
    }

    void Buy(bool accepts = true) {
        Shop().PurchaseItem(Shop().GetBoughtItem(kPack));
        // The sheet opens some frames after the request, and its pointer is used on the next line.
        game.Wait(0.1);
        platform::Platform::Get().overlay.purchaseSheet->answer(accepts);
    }

    // Waits for a message, whichever it is, and then compares it. By that time the purchase must
    // be over. Pressing the button and waiting clears the message, so that a later call cannot
    // mistake the old one for a new result.
    void ExpectResult(const char* key) {
        game.RunUntil([this] { return !game.NativeMessage().empty(); });
        EXPECT_EQ(game.NativeMessage(), ui::Localize(key));
        EXPECT_FALSE(Shop().IsPurchasing());
        platform::Platform::Get().messageBox.Press(0);
        game.Wait(0.1);
    }

    // As the store would deliver it, without the store keeping it.
    static Order PaidOrder() {
        return {.id = "A 1&", .cart = {{.id = kPack, .transactionId = "A 1&"}}, .receipt = Receipt()};
    }
    static ShopUtil& Shop() { return ShopUtil::GetInstance(); }
    static platform::Store& Store() { return *platform::Platform::Get().store; }
    // The store marks a pending order by a transaction id on its product. Needs the product list
    // to have arrived, as at() throws on an empty one.
    static bool IsOrderPending() { return !Store().Products().at(0).transactionId.empty(); }
    static std::int64_t Coins() { return GameUtil::GetInstance().GetCoinsFromSave(); }
};

TEST_F(Purchase, AVerifiedPackIsCreditedConfirmedAndEndsTheAdverts) {
    OpenMenu(Ok(kSuccess));
    EXPECT_EQ(Shop().shopItems[0].GetPriceString(), "HK$ 8.00");
    EXPECT_EQ(Shop().shopItems[1].GetPriceString(), "US$ 4.99");
    // Starts above zero to show that the pack is added and not just stored: 50 + 7000 = 7050, both
    // in the save and in the player in memory.
    GameUtil::GetInstance().SaveCoins(50);
    GameUtil::GetInstance().me = std::make_shared<Player>();
    Buy();
    ExpectResult("purchase_success");

    EXPECT_EQ(Coins(), 7050);
    EXPECT_EQ(GameUtil::GetInstance().me->coins, 7050);
    EXPECT_FALSE(IsOrderPending());
    EXPECT_FALSE(AdsUtil::GetInstance().displayAds);
    EXPECT_THAT(game.device.EventLines(),
                ElementsAre("purchase_start item=varnholt.coin1", "Coin_Bought_Success coins=7000"));

    const platform::HttpRequest request = server.Requests().back();
    // The data must arrive exactly as it was signed, since a signature covers its precise text.
    // "c1" is the shop's own type for this pack.
    EXPECT_EQ(request.form, (std::vector<platform::HttpField>{
                                {"data", kSignedData}, {"pid", "12345"}, {"pt", "c1"}, {"sig", "c2ln+/="}}));
    EXPECT_EQ(FieldValue(request.headers, "Authorization"), "Basic c2hvcDpzZWNyZXQ=");
}

TEST_F(Purchase, ARefusedOrderIsConfirmedAndNotCredited) {
    // The status is compared exactly: a capital letter, a trailing space or a missing field all
    // count as a refusal. The order is still confirmed, because the server has given its decision
    // and a further delivery would change nothing.
    for (const char* refusal : {R"({"status": "Success"})", R"({"status": "success "})", "{}"}) {
        OpenMenu(Ok(refusal));
        Buy();
        ExpectResult("purchase_invalid");
        EXPECT_EQ(Coins(), 0);
        EXPECT_FALSE(IsOrderPending());
        EXPECT_EQ(game.device.EventLines().back(), "Purchase_Coin_Failed reason=Invalid Signature");
    }
}

TEST_F(Purchase, AnOrderWaitsForAPlayerId) {
    OpenMenu(Ok(kSuccess), /*playerId=*/"");
    Buy();
    ExpectResult("purchase_invalid");
    // The store's own request is the last one, so no verification was sent without a player id.
    EXPECT_EQ(server.Requests().back().url, "/store/purchase");

    // Nothing is bought this time: the store delivers the pending order again at the start, and
    // now there is an id to verify it with.
    OpenMenu(Ok(kSuccess));
    ExpectResult("purchase_success");
    EXPECT_EQ(Coins(), 7000);
}

TEST_F(Purchase, AnOrderSurvivesLeavingTheMenuDuringItsVerification) {
    OpenMenu(Ok(kSuccess));
    Buy();
    // Stops as soon as the store holds the order, while the verification has yet to finish.
    game.RunUntil(IsOrderPending);
    Shop().GetIAPManager()->gameObject->Destroy();  // With its routine, before any reply can arrive.
    GameUtil::GetInstance().GoToMainMenuScene();
    ExpectResult("purchase_success");
    EXPECT_EQ(Coins(), 7000);
}

TEST_F(Purchase, AnOrderThatIsDeliveredAgainIsCreditedOnce) {
    OpenMenu(Ok(kSuccess));
    // The second delivery arrives while the first is still being verified and must join it rather
    // than send another request. The third, further down, comes after the credit and must have no
    // effect.
    Store().events.purchasePending(PaidOrder());
    Store().events.purchasePending(PaidOrder());
    ExpectResult("purchase_success");
    PrefsUtil::SaveValue(PrefsUtil::UserId, "");  // Another verification would now fail within a frame.
    Store().events.purchasePending(PaidOrder());
    game.Wait(0.1);

    EXPECT_EQ(game.NativeMessage(), "");
    EXPECT_EQ(Coins(), 7000);
    EXPECT_EQ(server.Requests().size(), 2U) << "The products and one verification.";
}

TEST_F(Purchase, ADuplicateTransactionVerifiesThePendingOrderBeforeConfirmingIt) {
    OpenMenu(Ok(kSuccess), /*playerId=*/"");
    Buy();
    ExpectResult("purchase_invalid");
    PrefsUtil::SaveValue(PrefsUtil::UserId, "12345");

    // The store reports the pack as already bought while its order is still pending. Confirming it
    // right away would lose the coins, so the order must still be pending after the event and go
    // through verification first.
    Order duplicate = PaidOrder();
    duplicate.failureReason = platform::PurchaseFailureReason::DuplicateTransaction;
    Store().events.purchaseFailed(duplicate);
    EXPECT_TRUE(IsOrderPending());
    ExpectResult("purchase_success");
    EXPECT_FALSE(IsOrderPending());
}

TEST_F(Purchase, AnUnusableOrderIsNeitherVerifiedNorConfirmed) {
    OpenMenu(Ok(kSuccess), /*playerId=*/"");  // A verification would end within a frame.
    Store().events.purchaseConfirmed = [](const Order&) { ADD_FAILURE() << "The order was confirmed."; };
    // No product in the cart, a product the shop does not know, an empty payload, and a payload
    // without a signature.
    const Order orders[] = {
        {.receipt = Receipt()},
        {.cart = {{.id = "varnholt.coin7"}}, .receipt = Receipt()},
        {.cart = {{.id = kPack}}, .receipt = R"({"Payload": ""})"},
        {.cart = {{.id = kPack}}, .receipt = R"({"Payload": "{\"json\": \"{}\"}"})"},
    };
    for (const Order& order : orders) Store().events.purchasePending(order);
    game.Wait(0.1);

    EXPECT_EQ(game.NativeMessage(), "");
    EXPECT_TRUE(game.HasLogged("Could not find product in order."));
    EXPECT_TRUE(game.HasLogged("'varnholt.coin7' stays pending"));
}

TEST_F(Purchase, TheStoresFailuresAreReported) {
    // Without an answer to its purchase request the store reports the payment as declined. The
    // first attempt never gets that far, as the sheet is refused; the player sees the same
    // message, but the event differs.
    answers.erase("/store/purchase");
    OpenMenu(Ok(kSuccess));
    Buy(/*accepts=*/false);
    ExpectResult("purchase_fail");
    EXPECT_EQ(game.device.EventLines().back(), "purchase_cancelled");

    Buy();
    ExpectResult("purchase_fail");
    EXPECT_EQ(game.device.EventLines().back(), "purchase_failed reason=PaymentDeclined");
    EXPECT_TRUE(
        game.HasLogged("Purchase failed - Product: 'varnholt.coin1',PurchaseFailureReason: PaymentDeclined"));
}

// The store's answer is kept in the save until its order is confirmed, so an answer of any size is not.
TEST_F(Purchase, AnOverlongAnswerOfTheStoreIsNotKept) {
    // Apart from the long note the answer is valid, so only its size can be the reason for the
    // failure.
    answers["/store/purchase"] =
        Ok(R"({"orderId": "A 1&", "productId": "varnholt.coin1", "note": ")" + std::string(100'000, 'x') +
           R"(", "receipt":)" + Json::Quote(Receipt()) + "}");
    OpenMenu(Ok(kSuccess));
    Buy();
    ExpectResult("purchase_fail");
    EXPECT_FALSE(IsOrderPending());
    EXPECT_FALSE(game.device.saveFiles["store"].contains("pending"));
}

class UnansweredVerification : public Purchase, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(UnansweredVerification, LeavesTheOrderForTheNextStart) {
    // Bought without a player id, so the order is pending before a verification has been sent. The
    // bad answer then meets exactly one request, the one caused by the second delivery.
    OpenMenu(GetParam().answer, /*playerId=*/"");
    Buy();
    ExpectResult("purchase_invalid");
    PrefsUtil::SaveValue(PrefsUtil::UserId, "12345");
    ExpectTheAnswer(GetParam().answer);
    Store().Purchase(kPack);  // Delivers the pending order again.
    ExpectResult("purchase_invalid");
    EXPECT_EQ(Coins(), 0);
    EXPECT_TRUE(IsOrderPending());
    // The credential must not reach the log, neither in plain text nor in the Base64 form of the
    // header.
    EXPECT_FALSE(game.HasLogged("secret") || game.HasLogged("c2hvcDpzZWNyZXQ"));

    OpenMenu(Ok(kSuccess));
    ExpectResult("purchase_success");
    EXPECT_EQ(Coins(), 7000);
    EXPECT_FALSE(IsOrderPending());
}

INSTANTIATE_TEST_SUITE_P(, UnansweredVerification, BadAnswers(kSuccess), ::testing::PrintToStringParamName());

TEST(Shop, SellsNothingWithoutAStoreButStillSuggestsPacks) {
    BareGame game;
    game.Launch([](Scene& scene) { scene.CreateRoot("IAPManager").Add<IAPManager>(); });
    GameUtil::GetInstance().hasInitedFirebase = true;
    game.Wait(0.5);
    ShopUtil& shop = ShopUtil::GetInstance();
    // Without a store the request is dropped before a purchase starts, so not even the
    // purchase_start event is sent.
    shop.PurchaseItem(&shop.shopItems[0]);
    EXPECT_FALSE(shop.IsPurchasing());
    EXPECT_THAT(game.device.events, IsEmpty());

    // The limit belongs to the smaller pack: 40,000 still suggests c2, and one more moves on to
    // c3.
    EXPECT_EQ(shop.SuggestAShopItem(40'000)->type, "c2");
    EXPECT_EQ(shop.SuggestAShopItem(40'001)->type, "c3");
    EXPECT_EQ(shop.SuggestAShopItem(2'000'000)->type, "c6");
}

}  // namespace
}  // namespace hangars

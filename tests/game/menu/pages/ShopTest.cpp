/*
 * Taps through coin purchases and free-coin offers as a signed-in player, then compares the native
 * message, the label on screen and the saved balance. ShopByTaps covers the packs, also with the
 * server down or with absurd prices. FreeCoins runs its cases in two places, and its helpers lead
 * from a balance set on the server through a relaunch to the opened offers. A changed balance or
 * setting therefore has to be in place before that relaunch.
 */
#include "game/entity/Player.h"
#include "game/menu/SignedIn.h"
#include "game/services/AdsUtil.h"
#include "platform/Platform.h"
#include "rules/Bounds.h"
#include "ui/Label.h"

namespace hangars {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using ui::Localize;

constexpr const char* kReceived = "You have received 1,000 coins!";

using ShopByTaps = SignedIn;

// The player starts with 5,000 and the pack brings 40,000, hence 45,000. Balance and advert flag
// are read again after settling, so a second credit or a late reset of the flag would show.
TEST_F(ShopByTaps, APackIsCreditedOnceAndEndsTheAdverts) {
    Tap("BtnShop");
    Tap("CoinsShopPage/1");
    Tap("BtnConfirmPurchase");

    EXPECT_EQ(CloseNativeMessage(), Localize("purchase_success"));
    EXPECT_EQ(game.TextOf("GUIShop/LblCoin"), "45,000");
    EXPECT_FALSE(AdsUtil::GetInstance().displayAds);
    EXPECT_THAT(game.device.EventLines(),
                IsSupersetOf({"Shop_Clicked page=Main Menu", "Shop", "Buy_Coins_Clicked coins=40000"}));
    ExpectBalance(45'000);
    game.Settle();
    EXPECT_EQ(SavedCoins(), 45'000);
    EXPECT_FALSE(AdsUtil::GetInstance().displayAds);
}

TEST_F(ShopByTaps, WithTheServerDownAPackEndsInAMessage) {
    server.GoDown();
    Tap("BtnShop");
    Tap("0/BtnBuy");
    Tap("BtnConfirmPurchase");
    EXPECT_EQ(CloseNativeMessage(), Localize("purchase_fail"));

    // The server is still down at this launch, so the tap on a pack is now answered with
    // shop_unavailable, before any purchase is confirmed.
    game.Launch();
    game.Settle();
    Tap("BtnShop");
    Tap("CoinsShopPage/0");
    EXPECT_EQ(CloseNativeMessage(), Localize("shop_unavailable"));
    EXPECT_EQ(SavedCoins(), kStartingCoins);
}

TEST_F(ShopByTaps, APackWithoutASanePriceIsOfferedNeitherInTheShopNorByTheStore) {
    // The old handler is copied before it is replaced and still answers every other request. A
    // lambda that called game.device.web itself would call itself without end.
    const auto answer = game.device.web;
    game.device.web = [answer](const platform::HttpRequest& request) -> std::optional<platform::HttpReply> {
        if (!request.url.ends_with("/store/products")) return answer(request);
        // Too large, negative, zero and non-numeric prices each drop their row. Even the
        // well-formed 1e9 is refused while 780 passes, so the upper bound lies between those two.
        return platform::HttpReply{200, R"([{"id": "varnholt.coin1", "price": 1e300, "currency": "HKD"},
                                            {"id": "varnholt.coin2", "price": -8, "currency": "HKD"},
                                            {"id": "varnholt.coin3", "price": 0, "currency": "HKD"},
                                            {"id": "varnholt.coin4", "price": "NaN", "currency": "HKD"},
                                            {"id": "varnholt.coin5", "price": 1e9, "currency": "HKD"},
                                            {"id": "varnholt.coin6", "price": 780, "currency": "HKD"}])"};
    };
    Relaunch();
    Tap("BtnShop");
    for (const char* row :
         {"CoinsShopPage/0", "CoinsShopPage/1", "CoinsShopPage/2", "CoinsShopPage/3", "CoinsShopPage/4"}) {
        EXPECT_FALSE(game.IsShown(row)) << row;
    }
    EXPECT_EQ(game.TextOf("CoinsShopPage/5/BtnBuy"), "HK$ 780.00");

    // The shop has no row to tap for this pack, so the store is asked directly and has to refuse
    // the price of -8 itself.
    platform::Platform::Get().store->Purchase("varnholt.coin2");
    game.Wait(0.6);
    EXPECT_FALSE(game.IsShown("PurchaseSheet"));
    EXPECT_EQ(CloseNativeMessage(), Localize("purchase_fail"));
    EXPECT_EQ(SavedCoins(), kStartingCoins);
}

TEST_F(ShopByTaps, LikingThePagePaysOnlyOnce) {
    Tap("BtnShop");
    Tap("TabFreeCoins");
    Tap("BtnLikeFacebook");
    EXPECT_EQ(CloseNativeMessage(), kReceived);
    // The second tap still opens the page, hence two URLs below, but it pays nothing: 5,000 +
    // 1,000 stays 6,000.
    Tap("BtnLikeFacebook");
    game.Settle();

    EXPECT_FALSE(game.IsShown("NativeMessageBox"));
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://example.org/page", "https://example.org/page"));
    ExpectBalance(kStartingCoins + 1000);
}

// The shop's tab and the main menu's panel have the same offers.
class FreeCoins : public SignedIn, public testing::WithParamInterface<bool> {
protected:
    void Open() {
        Tap(GetParam() ? "BtnShop" : "BtnFreeCoin");
        if (GetParam()) Tap("TabFreeCoins");
    }

    std::string ShownCoins() {
        game.Settle();
        return game.TextOf(GetParam() ? "GUIShop/LblCoin" : "DialogFreeCoin/LblCoin");
    }

    void OpenWith(std::int64_t coins) {
        SetServerCoins(Id(), coins);
        Relaunch();
        Open();
    }

    // The coins shown above an offer's button, or nothing while they are hidden.
    std::string Promised(std::string_view button) {
        // The amount is a sibling of the button under a common parent. The button itself must
        // exist, while a missing Amount counts as hidden.
        const GameObject* amount = game.Find(button).Parent()->FindChild("Amount");
        return amount && amount->ActiveInHierarchy() ? amount->GetInChildren<ui::Label>()->Text() : "";
    }
};

INSTANTIATE_TEST_SUITE_P(, FreeCoins, testing::Bool(),
                         [](const auto& place) { return place.param ? "InTheShop" : "OnThePanel"; });

TEST_P(FreeCoins, TheDailyAwardComesOnceADay) {
    Open();
    Tap("BtnDailyAward");
    EXPECT_EQ(CloseNativeMessage(), kReceived);
    Tap("BtnDailyAward");
    EXPECT_EQ(game.TextOf("BtnDailyAward"), "Collected");
    EXPECT_EQ(ShownCoins(), "6,000");
    EXPECT_THAT(game.device.EventLines(), Contains("Free_Coins daw=1000"));
    ExpectBalance(6000);

    // The server's clock moves, and 20 hours are enough here: a new claim does not need a full 24
    // hours.
    server.Step(20 * kHour);
    Relaunch();
    Open();
    Tap("BtnDailyAward");
    ExpectBalance(7000);
}

TEST_P(FreeCoins, HelpIsForThePoorAndTwiceADay) {
    OpenWith(200);
    Tap("BtnBankrupt");
    EXPECT_EQ(CloseNativeMessage(), Localize("fc_bankrupt_too_many_coins"));

    // A balance of 200 was refused above, and 199 is the most that is shown to qualify. Each
    // payment lifts the player over that limit, so every round sets 199 again. The third round is
    // refused, which leaves its 199 untouched.
    for (const std::string& answer :
         {std::string(kReceived), std::string(kReceived), Localize("fc_bankrupt_2_per_day")}) {
        OpenWith(199);
        Tap("BtnBankrupt");
        EXPECT_EQ(CloseNativeMessage(), answer);
    }
    ExpectBalance(199);

    server.Step(20 * kHour);
    OpenWith(199);
    Tap("BtnBankrupt");
    CloseNativeMessage();
    Tap("BtnDailyAward");
    CloseNativeMessage();
    EXPECT_EQ(ShownCoins(), "2,199");
    EXPECT_EQ(GameUtil::GetInstance().me->coins, 2199);
    ExpectBalance(2199);
}

// The award is still announced as received, but the sum is capped, so the saved balance stays at
// kMostCoins.
TEST_P(FreeCoins, ABalanceAtTheBoundStaysWithinIt) {
    OpenWith(rules::kMostCoins);
    Tap("BtnDailyAward");
    EXPECT_EQ(CloseNativeMessage(), kReceived);
    game.Settle();
    EXPECT_EQ(SavedCoins(), rules::kMostCoins);
}

TEST_P(FreeCoins, TheOffersPromiseWhatThisServerPays) {
    server.GoDown();
    game.Kill();
    game.Launch();
    Open();
    EXPECT_EQ(Promised("BtnDailyAward"), "") << "nothing is promised before the server has said";

    server.ComeUp();
    server.settings.freeCoins.dailyAward = 750;
    server.settings.freeCoins.bankruptHelp = 1250;
    server.settings.freeCoins.likeReward = 300;
    OpenWith(150);
    EXPECT_EQ(Promised("BtnDailyAward"), "+750");
    EXPECT_EQ(Promised("BtnBankrupt"), "+1,250");
    if (GetParam()) {
        EXPECT_EQ(Promised("BtnLikeFacebook"), "+300");
    }

    // Help has to be claimed first: the daily award would raise 150 to 900, above the limit for
    // help. In this order the balance goes 150, 1,400, 2,150.
    Tap("BtnBankrupt");
    EXPECT_EQ(CloseNativeMessage(), "You have received 1,250 coins!");
    Tap("BtnDailyAward");
    EXPECT_EQ(CloseNativeMessage(), "You have received 750 coins!");
    ExpectBalance(150 + 750 + 1250);
}

TEST_P(FreeCoins, WithTheServerDownAClaimWaitsForTheNextConnection) {
    Open();
    server.GoDown();
    game.Wait(1);
    Tap("BtnDailyAward");
    game.WaitFor("DialogMessage");
    EXPECT_EQ(game.TextOf("DialogMessage/LblMessage"), Localize("fail_to_connect"));

    server.ComeUp();
    // The message's button alone resumes the claim. The award is not tapped again, yet its 1,000
    // coins arrive once the server is back.
    Tap("DialogMessage/Button1");
    EXPECT_EQ(CloseNativeMessage(), kReceived);
    ExpectBalance(kStartingCoins + 1000);
}

}  // namespace
}  // namespace hangars

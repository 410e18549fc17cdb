/*
 * Checks the texts a shop item shows for its price, its coins and the coins that one unit of
 * currency buys.
 */
#include <gtest/gtest.h>

#include "game/entity/ShopItem.h"

namespace hangars {
namespace {

TEST(ShopItem, ShowsItsPriceAndRateInTheStoresCurrency) {
    // The rate is coins divided by price, rounded down: 7000 / 6 gives 1,166. Below one coin, as
    // with 7000 / 15000, or at a price of zero, the number is left out. A code without a sign of
    // its own, such as lower-case usd, stands as it is.
    const struct {
        const char* currency;
        int coins;
        float price;
        const char* priceText;
        const char* exchangeText;
    } cases[] = {
        {"USD", 7000, 0.99F, "US$ 0.99", "US$1.00=7,070c"},
        {"HKD", 1500000, 99.99F, "HK$ 99.99", "HK$1.00=15,001c"},
        {"TWD", 40000, 1234.5F, "NT$ 1,234.50", "NT$1.00=32c"},
        {"CNY", 7000, 6, "RMB 6.00", "RMB1.00=1,166c"},
        {"usd", 7000, 15000, "usd 15,000.00", "usd1.00=c"},
        {"EUR", 7000, 0, "EUR 0.00", "EUR1.00=c"},
    };
    for (const auto& each : cases) {
        ShopItem item("id", "c1", each.coins, each.price);
        item.SetCurrencyCode(each.currency);
        EXPECT_EQ(item.GetPriceString(), each.priceText);
        EXPECT_EQ(item.GetExchangeString("c"), each.exchangeText);
    }
    EXPECT_EQ(ShopItem("id", "c6", 1500000, 1).GetCoinsString("Coins"), "1,500,000 Coins");
}

}  // namespace
}  // namespace hangars

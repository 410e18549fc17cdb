#pragma once

#include <string>
#include <string_view>

namespace hangars {

// One coin pack, with the three texts of its row in the shop. The catalogue of ShopUtil owns the packs.
class ShopItem {
public:
    ShopItem(std::string id, std::string type, int coins, float price);

    // The symbol shown with prices. The setter takes the store's ISO 4217 code.
    const std::string& CurrencyCode() const { return currencyCode; }
    void SetCurrencyCode(std::string_view isoCode);

    std::string GetCoinsString(std::string_view coinUnit) const;     // "7,000 coins"
    std::string GetPriceString() const;                              // "US$ 0.99"
    std::string GetExchangeString(std::string_view coinUnit) const;  // "US$1.00=7,070coins"

    std::string id;    // The store's product id.
    std::string type;  // The web API's name for the pack, "c1" to "c6".
    int coins;
    float price;            // The US-dollar list price until the store has told its own.
    bool isOffered = true;  // False while the store's price for it is not a sane amount.

private:
    std::string currencyCode = "US$";
};

}  // namespace hangars

/*
 * Builds the coin, price and exchange texts of a coin pack from its amounts and currency symbol.
 */
#include "game/entity/ShopItem.h"

#include <cmath>
#include <cstdint>
#include <utility>

#include <fmt/core.h>

#include "game/services/NumberText.h"

namespace hangars {
namespace {

constexpr std::pair<std::string_view, std::string_view> kCurrencySymbols[] = {
    {"HKD", "HK$"}, {"TWD", "NT$"}, {"USD", "US$"}, {"CNY", "RMB"}};

std::string ThousandsOrNothing(std::int64_t value) { return value == 0 ? "" : FormatThousands(value); }

}  // namespace

ShopItem::ShopItem(std::string id, std::string type, int coins, float price)
    : id(std::move(id)), type(std::move(type)), coins(coins), price(price) {}

void ShopItem::SetCurrencyCode(std::string_view isoCode) {
    // A code without an entry in the table, such as EUR, is shown as it is.
    currencyCode = isoCode;
    for (const auto& [code, symbol] : kCurrencySymbols) {
        if (code == isoCode) currencyCode = symbol;
    }
}

std::string ShopItem::GetCoinsString(std::string_view coinUnit) const {
    return fmt::format("{} {}", ThousandsOrNothing(coins), coinUnit);
}

std::string ShopItem::GetPriceString() const {
    // Rounding is needed because a float 0.29 lies a little below 0.29: times 100 it would be cut
    // to 28 cents.
    const std::int64_t cents = std::llround(double{price} * 100);
    return fmt::format("{} {}.{:02}", currencyCode, FormatThousands(cents / 100), cents % 100);
}

std::string ShopItem::GetExchangeString(std::string_view coinUnit) const {
    // A pack that the store gives away has no exchange rate.
    const std::int64_t rate = price > 0 ? std::llround(std::floor(static_cast<float>(coins) / price)) : 0;
    // A zero rate leaves the amount blank. Other rates are rounded down: 7,000 / 0.99 is about
    // 7,070.7 and shows as 7,070.
    return fmt::format("{}1.00={}{}", currencyCode, ThousandsOrNothing(rate), coinUnit);
}

}  // namespace hangars

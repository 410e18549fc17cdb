#pragma once

#include <array>

namespace hangars {

// What one player can throw at another. The number is the index of the item's stock and of its price.
enum class ThrowItemType { Egg = 0, Bomb = 1, Shit = 2, Tomato = 3 };

namespace rules {

inline constexpr int kThrowItemTypeCount = 4;
inline constexpr int kThrowItemsPerPurchase = 5;
inline constexpr std::array<int, kThrowItemTypeCount> kThrowItemPrices = {150, 250, 250, 250};

constexpr bool IsThrowItem(int itemType) { return itemType >= 0 && itemType < kThrowItemTypeCount; }

// The coins that one purchase costs; 0 for a number that is no item.
constexpr int ThrowItemPrice(int itemType) { return IsThrowItem(itemType) ? kThrowItemPrices[itemType] : 0; }

}  // namespace rules
}  // namespace hangars

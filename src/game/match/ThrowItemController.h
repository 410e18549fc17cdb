/*
 * Declares a component with one call that plays an item's throw and one that ends a purchase.
 */
#pragma once

#include "engine/Component.h"

namespace hangars {

// Throwing and buying items.
class ThrowItemController : public Component {
public:
    void PlayThrowAnmation(int itemType, bool isTargetRightSide, int targetPlayerIndex, bool isThrowByMe,
                           int throwByPlayerIndex);
    void FinishBuyProcess();
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Label;
}

// One coin pack's row in the shop. Its object is a button, named by the pack's index in the catalogue.
class ShopItemController : public Component {
public:
    ui::Label* lblCoins = nullptr;
    ui::Label* lblExchange = nullptr;
    ui::Label* lblPrice = nullptr;
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
}

// One coin pack's row in the shop. Its object is a button, named by the pack's index in the catalogue.
class ShopItemController : public Component {
public:
    Required<ui::Label> lblCoins{this, "lblCoins"};
    Required<ui::Label> lblExchange{this, "lblExchange"};
    Required<ui::Label> lblPrice{this, "lblPrice"};
};

}  // namespace hangars

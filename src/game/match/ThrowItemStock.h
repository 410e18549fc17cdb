#pragma once

#include "engine/Component.h"
#include "rules/ThrowItemType.h"

namespace hangars {

namespace ui {
class Label;
}

// The tag on an item's button: how many are left or, when a tap would buy more, their price. The player's card
// owns it.
class ThrowItemStock : public Component {
public:
    void Update() override;

    ThrowItemType item = ThrowItemType::Egg;
    ui::Label* lblCount = nullptr;
    GameObject* priceTag = nullptr;
};

}  // namespace hangars

#pragma once

#include <optional>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/entity/ShopItem.h"
#include "game/screens/Buttons.h"

namespace hangars {

namespace ui {
class Label;
}

class GameManager;

// The frame for offering a coin pack to a player who has run out in a mini game. The wheel costs nothing, so
// it sells nothing, and no scene shows it.
class DialogBankruptPromotion : public Component {
public:
    void BtnBuyClicked() { Log("DialogBankruptPromotion BtnBuyClicked"); }
    void BtnCancelClicked() {
        AfterButtonDelay(*this, [this] { gameObject->SetActive(false); });
    }
    void InitShopItems() {}
    void GoToShopPage() {}

    GameManager* gameManager = nullptr;
    ui::Label* lblCoins = nullptr;
    ui::Label* lblBonusCoins = nullptr;
    ui::Label* lblFirstPurchaseBonus = nullptr;
    ui::Label* lblPrice = nullptr;
    GameObject* goFirstPurchase = nullptr;
    std::optional<ShopItem> shopItem;
};

}  // namespace hangars

#pragma once

#include <cstdint>
#include <string>

#include "engine/Required.h"
#include "game/menu/FreeCoinOffers.h"
#include "game/menu/dialogs/MenuPopup.h"

namespace hangars {

class NGUIUpdateCoinTextEffect;

// The main menu's free-coin panel: two offers, and ways on to the reward calendar and the shop. The menu
// scene owns it.
class DialogFreeCoin : public MenuPopup, public FreeCoinOffers {
public:
    DialogFreeCoin() : FreeCoinOffers(static_cast<Component&>(*this)) {}

    void OnEnable() override;

    void OnClickDailyRewards();
    void OnClickMoneyUI();

    void AddFreeCoinsToServerResult(const std::string& freeCoinType, int coins, bool isSuccess);

    Required<GUIShop> guiShop{this, "guiShop"};
    Required<ui::Label> lblCoins{this, "lblCoins"};
    Required<NGUIUpdateCoinTextEffect> textEffect{this, "textEffect"};

private:
    void RefreshCoinUI();
    void RefreshCoinUIWithEffect(std::int64_t lastCoin, int changeAmount);
};

}  // namespace hangars

#pragma once

#include <cstdint>

#include "engine/Required.h"
#include "game/wheel/UIBase.h"

namespace hangars {

namespace ui {
class Label;
}

class GameUtil;
class UpdateCoinTextEffect;

// What the sign under the wheel says.
enum class WheelStatus { Preparing, Ready, Spinning, Won, NoSpinsLeft, NoAnswer, Offline };

// The screen behind the wheel: the way back, the player's coins and the sign. UIManager owns it.
class UILuckyWheelScene : public UIBase {
public:
    // Puts it on the sign, if the screen is there.
    static void Announce(WheelStatus status, int coinsWon = 0);

    void OnInit() override;
    void OnShow(const UIBaseData* Data) override;
    void OnUpdate() override;

    void OnClickBack();
    // Counts the display up by coins that the player has already been given.
    void UpdateCoinText(int changeAmount);

    Required<ui::Label> lblCoin{this, "lblCoin"};
    Required<UpdateCoinTextEffect> coinEffect{this, "coinEffect"};
    Required<ui::Label> lblStatus{this, "lblStatus"};

private:
    std::int64_t Coins() const;

    GameUtil* gameUtil = nullptr;
    std::int64_t lastCoin = 0;  // What the display showed last.
};

}  // namespace hangars

/*
 * Shows the player's coins and the wheel's state. Opening the screen takes the current coins as
 * the figure shown; a win counts up from that figure and saves the new total. Announce finds the
 * screen through UIManager, so callers need not hold it.
 */
#include "game/wheel/UILuckyWheelScene.h"

#include "engine/Tween.h"
#include "game/entity/Player.h"
#include "game/screens/Buttons.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/wheel/LuckySpinScene.h"
#include "game/wheel/UIManager.h"
#include "game/wheel/UpdateCoinTextEffect.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// In the order of WheelStatus.
constexpr const char* kStatusKeys[] = {"wheel_preparing", "wheel_ready",     "wheel_spinning", "wheel_won",
                                       "wheel_no_spins",  "wheel_no_answer", "wheel_offline"};

constexpr Vec3 kPopScale{0.8F, 0.8F, 1};
constexpr float kPopSeconds = 0.3F;

}  // namespace

void UILuckyWheelScene::Announce(WheelStatus status, int coinsWon) {
    const auto* screen = UIManager::UIInstance<UILuckyWheelScene>();
    if (!screen) return;
    screen->lblStatus->SetText(
        ui::Localize(kStatusKeys[static_cast<int>(status)], FormatThousands(coinsWon)));

    // The pop shows that a tap was answered, also when the words are the same as before.
    GameObject& words = *screen->lblStatus->gameObject;
    words.localScale = kPopScale;
    tween::Scale(words, {1, 1, 1}, kPopSeconds).SetEase(Ease::OutBack).Replacing();
}

// Runs once when the screen is loaded, before the first OnShow, which already reads the coins
// through this pointer.
void UILuckyWheelScene::OnInit() { gameUtil = &GameUtil::GetInstance(); }

void UILuckyWheelScene::OnShow(const UIBaseData* /*Data*/) {
    lastCoin = Coins();
    lblCoin->SetText(FormatThousands(lastCoin));
}

void UILuckyWheelScene::OnUpdate() {
    if (PageBackKeyReleased()) OnClickBack();
}

void UILuckyWheelScene::OnClickBack() {
    PlayClick();
    LuckySpinScene::Leave();
}

void UILuckyWheelScene::UpdateCoinText(int changeAmount) {
    // The effect must get the old figure, so lastCoin is refreshed only afterwards. With 500 shown
    // and 50 won, it gets 500 and 50, and lastCoin then becomes 550.
    coinEffect->UpdateCoins(lastCoin, changeAmount);
    lastCoin = Coins();
    gameUtil->SaveCoins(lastCoin);
}

std::int64_t UILuckyWheelScene::Coins() const {
    return gameUtil->me ? gameUtil->me->coins : gameUtil->GetCoinsFromSave();
}

}  // namespace hangars

/*
 * Adds the main menu's cover, a fixed middle starting point and the way to the shop to the growing
 * pop-up. The cover goes up in OnEnable and comes down in Dismiss, which every way of closing
 * shown here reaches.
 */
#include "game/menu/dialogs/MenuPopup.h"

#include "engine/GameObject.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIShop.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kGrowSeconds = 0.3F;

}  // namespace

void MenuPopup::OnEnable() { guiMainMenu->Cover->SetActive(true); }

// An invitation or a rejoin can take the main menu away from under it.
void MenuPopup::Update() {
    if (!guiMainMenu->gameObject->ActiveSelf()) Dismiss();
}

void MenuPopup::ShowDialogPanel() { GrowFrom(kMiddle, kGrowSeconds); }

void MenuPopup::BtnOKClicked() {
    AnswerWith([this] { Dismiss(); });
}

void MenuPopup::Dismiss() {
    guiMainMenu->Cover->SetActive(false);
    GrowingDialog::Dismiss();
}

void MenuPopup::LeaveForShop(GUIShop& shop) {
    Dismiss();
    // The shop is told where it was opened from before the switch begins.
    shop.lastPage = guiMainMenu;
    guiMainMenu->SwitchPage(shop, /*isMoveToLeftSide=*/true);
}

std::string MenuPopup::BalanceText() {
    const GameUtil& gameUtil = GameUtil::GetInstance();
    return gameUtil.me ? gameUtil.GetCoinsStr(gameUtil.GetCoinsFromSave(), /*withUnit=*/false) : "-";
}

}  // namespace hangars

/*
 * Opens a pop-up from the middle of the screen, lets one button press through, and closes it
 * again. isActive carries the state: false while the pop-up grows, true once the move tween
 * completes, and false again from the first accepted press. Both ways of closing end in Dismiss,
 * which also takes down the menu's cover that OnEnable put up.
 */
#include "game/menu/MenuPopup.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/menu/GUIMainMenu.h"
#include "game/menu/GUIShop.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kGrowSeconds = 0.3F;

}  // namespace

void MenuPopup::OnEnable() { guiMainMenu->Cover->SetActive(true); }

void MenuPopup::Start() { hasStarted = true; }

void MenuPopup::ShowDialogPanel() {
    isActive = false;
    gameObject->SetActive(true);
    imgBackground->SetActive(true);

    gameObject->SetPosition({0, 0, 0});
    gameObject->localScale = {0, 0, 1};
    tween::Scale(*gameObject, {1, 1, 1}, kGrowSeconds).SetEase(Ease::OutQuad).Replacing();
    tween::MoveLocal(*gameObject, {0, 0, 0}, kGrowSeconds)
        .SetEase(Ease::OutQuad)
        .Replacing()
        .OnComplete([this] { setDialogActive(); });
}

void MenuPopup::setDialogActive() { isActive = gameObject->ActiveSelf(); }

void MenuPopup::BtnCloseClicked() {
    // The flag is cleared before the button delay begins, so a second press during the delay finds
    // it false and does nothing.
    if (std::exchange(isActive, false)) AfterButtonDelay(*this, [this] { HideDialog(); });
}

void MenuPopup::BtnOKClicked() {
    if (std::exchange(isActive, false)) AfterButtonDelay(*this, [this] { Dismiss(); });
}

void MenuPopup::HideDialog() {
    tween::Move(*gameObject, {0, 0, 0}, kGrowSeconds).SetEase(Ease::OutQuad);
    tween::Scale(*gameObject, {0, 0, 0}, kGrowSeconds).SetEase(Ease::OutQuad);
    StartRoutine(bgDisableDelay(), "bgDisableDelay");
}

Routine MenuPopup::bgDisableDelay() {
    // Waits exactly as long as the two tweens above run, so the object is switched off only once
    // it has shrunk to nothing.
    co_await Seconds(kGrowSeconds);
    Dismiss();
}

void MenuPopup::Dismiss() {
    isActive = false;
    guiMainMenu->Cover->SetActive(false);
    imgBackground->SetActive(false);
    gameObject->SetActive(false);
}

void MenuPopup::LeaveForShop(GUIShop& shop) {
    Dismiss();
    shop.lastPage = guiMainMenu;
    guiMainMenu->SwitchPage(shop, /*isMoveToLeftSide=*/true);
}

std::string MenuPopup::BalanceText() {
    const GameUtil& gameUtil = GameUtil::GetInstance();
    return gameUtil.me ? gameUtil.GetCoinsStr(gameUtil.GetCoinsFromSave(), /*withUnit=*/false) : "-";
}

}  // namespace hangars

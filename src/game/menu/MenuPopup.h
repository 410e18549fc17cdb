#pragma once

#include <string>

#include "game/screens/DialogBase.h"

namespace hangars {

class GUIMainMenu;
class GUIShop;

// Base of the main menu's own pop-ups, which grow out of the middle of the screen. They stand outside the
// one-dialog-at-a-time rule, each over a background of its own, so a message can open above them. The menu's
// cover is up for as long as one is open.
class MenuPopup : public DialogBase {
public:
    void OnEnable() override;
    void Start() override;

    void ShowDialogPanel();

    // Neither acts while the pop-up grows or shrinks. Close shrinks it away; OK just switches it off.
    void BtnCloseClicked();
    void BtnOKClicked();

    GUIMainMenu* guiMainMenu = nullptr;

protected:
    void Dismiss();
    void LeaveForShop(GUIShop& shop);
    // The saved balance, or a dash while nobody is logged in.
    static std::string BalanceText();

private:
    void setDialogActive();
    void HideDialog();
    Routine bgDisableDelay();
};

}  // namespace hangars

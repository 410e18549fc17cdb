#pragma once

#include <string>

#include "engine/Required.h"
#include "game/menu/dialogs/GrowingDialog.h"

namespace hangars {

class GUIMainMenu;
class GUIShop;

// Base of the main menu's own pop-ups, which grow out of the middle of the screen. The menu's cover is up for
// as long as one is open.
class MenuPopup : public GrowingDialog {
public:
    void OnEnable() override;
    void Update() override;

    void ShowDialogPanel();
    // Switches it off, where the close button shrinks it away.
    void BtnOKClicked();
    void Dismiss() override;

    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};

protected:
    void LeaveForShop(GUIShop& shop);
    // The saved balance, or a dash while nobody is logged in.
    static std::string BalanceText();
};

}  // namespace hangars

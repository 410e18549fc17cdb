#pragma once

#include "game/menu/GrowingDialog.h"

namespace hangars {

class GUIRooms;

// Asks whether a friend game is to be for two or for four. The menu scene owns it.
class DialogChooseMode : public GrowingDialog {
public:
    void Start() override { hasStarted = true; }

    void ShowDialogPanel();
    void HideDialog();
    void BtnCloseClicked();
    void OnClick2XMode();
    void OnClick4XMode();
    // Gone at once.
    void Dismiss();

    GUIRooms* guiRooms = nullptr;
};

}  // namespace hangars

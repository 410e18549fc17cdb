#pragma once

#include "engine/Required.h"
#include "game/menu/dialogs/GrowingDialog.h"

namespace hangars {

class GUIRooms;

// Asks whether a friend game is to be for two or for four. The menu scene owns it.
class DialogChooseMode : public GrowingDialog {
public:
    void ShowDialogPanel();
    void OnClick2XMode();
    void OnClick4XMode();
    void Dismiss() override;

    Required<GUIRooms> guiRooms{this, "guiRooms"};
};

}  // namespace hangars

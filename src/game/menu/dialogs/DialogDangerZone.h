#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// Explains the danger zone on the local set-up page. The menu scene owns it.
class DialogDangerZone : public DialogBase {
public:
    void ShowPopup();
    void HidePopup();
};

}  // namespace hangars

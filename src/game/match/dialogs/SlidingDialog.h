#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// Base of the dialogs that can slide off the screen and bring in a page in their place.
class SlidingDialog : public DialogBase {
public:
    bool isSwitchingPage = false;

    void SwitchPage(GameObject& page, bool isThisMoveLeft);

private:
    void setDisabled();
    void setSwitchPageFalse() { isSwitchingPage = false; }
};

}  // namespace hangars

#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// The pause dialog.
class DialogPause : public DialogBase {
public:
    bool enableDualDice = false;

    void OnInterstitialClosed();
};

}  // namespace hangars

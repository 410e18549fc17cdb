#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// The pause dialog.
class DialogPause : public DialogBase {
public:
    void OnInterstitialClosed();
};

}  // namespace hangars

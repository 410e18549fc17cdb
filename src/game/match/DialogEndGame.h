#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// The result of a match.
class DialogEndGame : public DialogBase {
public:
    void OnInterstitialClosed();
};

}  // namespace hangars

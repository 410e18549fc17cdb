#pragma once

#include "game/screens/DialogBase.h"
#include "rules/EndGameType.h"

namespace hangars {

// The result of a match.
class DialogEndGame : public DialogBase {
public:
    void SetData(EndGameType _endGameType, bool _isGameFinished);
    void OnInterstitialClosed();
};

}  // namespace hangars

/*
 * Takes the outcome through SetData, then reacts to later events: a closed interstitial and
 * play-again messages, which name their sender by index.
 */
#pragma once

#include "game/screens/DialogBase.h"
#include "rules/EndGameType.h"

namespace hangars {

// The result of a match.
class DialogEndGame : public DialogBase {
public:
    void SetData(EndGameType _endGameType, bool _isGameFinished);
    void OnInterstitialClosed();
    void OnWantToPlayAgainMsgReceived(int playerServerId, int senderIndex);
    void OnMyWishRelayed();
    void OnExitPlayAgainReceived(int senderIndex);
};

}  // namespace hangars

#pragma once

#include "engine/GameObject.h"
#include "engine/Required.h"
#include "game/match/chat/DialogChat.h"

namespace hangars {

// One emotion button of the chat panel, which owns it.
class DialogChatEmotions : public Component {
public:
    static constexpr int kRestingDepth = 4;

    // In front of its neighbours while it is pressed.
    void OnPress(bool isDown) override { gameObject->depth = kRestingDepth + (isDown ? 1 : 0); }

    void OnEmotionClicked() { dialogChat->EmotionClicked(ID); }

    Required<DialogChat> dialogChat{this, "dialogChat"};
    int ID = 0;  // Its place in the table of emotions.
};

}  // namespace hangars

#pragma once

#include "engine/Required.h"
#include "game/match/chat/DialogChat.h"
#include "ui/Sprite.h"

namespace hangars {

// One sentence button of the chat panel, which owns it. It is grey while it is pressed.
class DialogChatSentences : public Component {
public:
    void OnSentencesPressed() { ImgBg->colour = {0.5F, 0.5F, 0.5F, 1}; }
    void OnSentencesReleased() { ImgBg->colour = {}; }
    void OnSentencesDrag() { OnSentencesReleased(); }

    void OnSentencesClicked() {
        OnSentencesReleased();
        dialogChat->SentenceClicked(ID);
    }

    Required<DialogChat> dialogChat{this, "dialogChat"};
    int ID = 1;  // The number in its text's key.
    Required<ui::Sprite> ImgBg{this, "ImgBg"};
};

}  // namespace hangars

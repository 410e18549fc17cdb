#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class TextInput;
class TextList;
}  // namespace ui

// A text field that writes into a chat log and sends nothing. Its scene object owns it.
class DialogChatInput : public Component {
public:
    void Start() override;

    void OnSubmit();

    ui::TextList* textList = nullptr;
    bool fillWithDummyData = false;
    ui::TextInput* chatInput = nullptr;
    Colour player1Color;
    Colour player2Color;
};

}  // namespace hangars

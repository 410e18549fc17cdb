#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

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

    Required<ui::TextList> textList{this, "textList"};
    bool fillWithDummyData = false;
    Required<ui::TextInput> chatInput{this, "chatInput"};
    Colour player1Color;
    Colour player2Color;
};

}  // namespace hangars

/*
 * Runs a chat field that only writes to a local log, using the ChatLog helpers.
 */
#include "game/match/chat/DialogChatInput.h"

#include "game/match/chat/ChatLog.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/TextInput.h"

namespace hangars {

void DialogChatInput::Start() {
    chatInput->label->maxLines = 1;
    if (fillWithDummyData && textList) AddSampleLines(*textList);
}

void DialogChatInput::OnSubmit() {
    // Checked before the text is taken, since TakeTypedLine would clear the field and the line
    // would be lost.
    if (!textList) return;
    const std::string text = TakeTypedLine(*chatInput);
    if (!text.empty()) AddChatLine(*textList, player1Color, ui::Localize("chat_me"), text);
}

}  // namespace hangars

#pragma once

#include <string>
#include <string_view>

#include "engine/Math.h"

// The lines of a chat log, and the field that they are typed in.
namespace hangars {

namespace ui {
class TextInput;
class TextList;
}  // namespace ui

// Adds "[14:05]speaker: text" in that colour, with the device's time.
void AddChatLine(ui::TextList& log, Colour colour, std::string_view speaker, std::string_view text);

// Enough lines to try the scrolling on.
void AddSampleLines(ui::TextList& log);

// The field's text without markup. Unless that is empty, the field is cleared and loses the focus.
std::string TakeTypedLine(ui::TextInput& input);

}  // namespace hangars

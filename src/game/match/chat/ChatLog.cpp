/*
 * Builds the coloured strings that go into a chat log, and takes typed text out of its input field
 * with the markup removed.
 */
#include "game/match/chat/ChatLog.h"

#include <fmt/core.h>

#include "game/services/DateText.h"
#include "ui/TextInput.h"
#include "ui/TextList.h"
#include "ui/text/Markup.h"

namespace hangars {
namespace {

constexpr int kSampleLineCount = 30;

}  // namespace

void AddChatLine(ui::TextList& log, Colour colour, std::string_view speaker, std::string_view text) {
    // At 14:05:30 the day is 50,730 seconds old, which gives 845 whole minutes, then 845 / 60 = 14
    // and 845 % 60 = 5.
    const auto minutes = static_cast<int>(std::fmod(LocalNow(), kSecondsPerDay)) / 60;
    log.Add(fmt::format("[{}][{:02}:{:02}]{}: {}[-]", ui::ColourCode(colour), minutes / 60, minutes % 60,
                        speaker, text));
}

void AddSampleLines(ui::TextList& log) {
    for (int line = 0; line < kSampleLineCount; ++line) {
        log.Add(fmt::format("[{}]This is an example paragraph for the text list, testing line {}[-]",
                            line % 2 == 0 ? "FFFFFF" : "AAAAAA", line));
    }
}

std::string TakeTypedLine(ui::TextInput& input) {
    std::string text = ui::StripMarkup(input.Value());
    // Input that is nothing but markup counts as empty too, and stays in the field.
    if (!text.empty()) {
        input.SetValue("");
        input.SetFocused(false);
    }
    return text;
}

}  // namespace hangars

/*
 * Turns the keys of a Notice into localized texts and one click handler, and can pass them to the
 * system's message box.
 */
#include "game/screens/Notice.h"

#include "platform/Platform.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

std::string TextOf(const std::string& key) { return key.empty() ? "" : ui::Localize(key); }

}  // namespace

std::string Notice::TitleText() const { return TextOf(title); }

// Nothing is put between the two parts, so the text has to bring its own space or line break.
std::string Notice::BodyText() const { return text + TextOf(message); }

std::vector<std::string> Notice::Captions() const {
    std::vector<std::string> captions;
    for (const std::string& key : buttons) captions.push_back(TextOf(key));
    return captions;
}

// Copies the captions and actions, so the handler may outlive the Notice. Only the first caption
// is compared: it runs onFirst, and any other runs onSecond. There must be at least one button,
// because front() needs a caption.
std::function<void(const std::string&)> Notice::ClickAction() const {
    return [captions = Captions(), first = onFirst, second = onSecond](const std::string& caption) {
        const std::function<void()>& action = caption == captions.front() ? first : second;
        if (action) action();
    };
}

void ShowNativeMessage(const Notice& notice, bool cancellable) {
    platform::Platform::Get().messageBox.Show({.title = notice.TitleText(),
                                               .text = notice.BodyText(),
                                               .buttons = notice.Captions(),
                                               .cancellable = cancellable,
                                               .onButton = notice.ClickAction()});
}

}  // namespace hangars

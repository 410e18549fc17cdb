#pragma once

#include <functional>
#include <string>
#include <vector>

namespace hangars {

// A message in keys of the localization table, for DialogMessage2::Show or ShowNativeMessage:
//
//     dialogMessage->Show({.message = "coins_not_enough"});
//     dialogMessage->Show({.message = "conn_lost", .buttons = {"ok", "cancel"}, .onFirst = [this] { ... }});
struct Notice {
    std::string title = "error";  // An empty key stands for no text, here and in `message`.
    std::string text;             // Shown as it is, ahead of the message: a nickname, the server's words.
    std::string message;
    std::vector<std::string> buttons = {"ok"};
    std::function<void()> onFirst;
    std::function<void()> onSecond;

    std::string TitleText() const;
    std::string BodyText() const;
    std::vector<std::string> Captions() const;
    // Takes the caption of the pressed button to that button's action.
    std::function<void(const std::string& caption)> ClickAction() const;
};

// Shows it in the system's box, which outlives the scene: its actions must not capture a bare `this`.
void ShowNativeMessage(const Notice& notice, bool cancellable = true);

}  // namespace hangars

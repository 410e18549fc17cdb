#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hangars::platform {

// The system's message box: it stands above every scene, survives scene loads and never blocks a frame.
// Messages queue up and are answered one at a time. Owned by the Platform; the scenes draw it.
class NativeMessageBox {
public:
    // All texts are already localized.
    struct Message {
        std::string title;
        std::string text;
        std::vector<std::string> buttons;  // The first is the main action.
        bool cancellable = true;           // Whether the back key closes it, without any button's action.
        std::function<void(const std::string& button)> onButton;
    };

    void Show(Message message);

    // The message on screen, or null.
    std::shared_ptr<const Message> Current() const;

    // The player's answers to the current message.
    void Press(std::size_t button);
    void Cancel();

private:
    std::deque<std::shared_ptr<const Message>> messages_;
};

}  // namespace hangars::platform

/*
 * Keeps messages in a queue whose front is the one on screen, until Press or Cancel removes it.
 */
#include "platform/NativeMessageBox.h"

#include <utility>

namespace hangars::platform {

void NativeMessageBox::Show(Message message) {
    messages_.push_back(std::make_shared<Message>(std::move(message)));
}

std::shared_ptr<const NativeMessageBox::Message> NativeMessageBox::Current() const {
    return messages_.empty() ? nullptr : messages_.front();
}

void NativeMessageBox::Press(std::size_t button) {
    const auto message = Current();
    if (!message || button >= message->buttons.size()) return;
    // Removed before the callback runs, so `onButton` already sees the next message as current.
    // The local pointer keeps this one alive meanwhile.
    messages_.pop_front();
    if (message->onButton) message->onButton(message->buttons[button]);
}

void NativeMessageBox::Cancel() {
    if (Current() && Current()->cancellable) messages_.pop_front();
}

}  // namespace hangars::platform

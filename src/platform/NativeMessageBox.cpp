#include "platform/NativeMessageBox.h"

#include <utility>

namespace hangars::platform {

void NativeMessageBox::Show(Message message) { messages_.push_back(std::move(message)); }

const NativeMessageBox::Message* NativeMessageBox::Current() const {
    return messages_.empty() ? nullptr : &messages_.front();
}

void NativeMessageBox::Press(std::size_t button) {
    if (!Current() || button >= Current()->buttons.size()) return;
    const Message message = Close();
    if (message.onButton) message.onButton(message.buttons[button]);
}

void NativeMessageBox::Cancel() {
    if (Current() && Current()->cancellable) Close();
}

NativeMessageBox::Message NativeMessageBox::Close() {
    Message message = std::move(messages_.front());
    messages_.pop_front();
    ++closedCount_;
    return message;
}

}  // namespace hangars::platform

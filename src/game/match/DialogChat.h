/*
 * Entry points of the chat panel; the name test is static, so it needs no panel.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"

namespace hangars {

// The chat panel.
class DialogChat : public Component {
public:
    static bool IsEmotion(std::string_view name);

    void ReceivedInputMessage(const std::string& senderName, const std::string& message);
};

}  // namespace hangars

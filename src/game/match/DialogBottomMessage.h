#pragma once

#include "engine/Component.h"

namespace hangars {

enum class BoardMessageType { DrawRequest = 0, DrawRejected = 1, ResignConfirm = 2 };

// The prompt at the bottom of an online match.
class DialogBottomMessage : public Component {
public:
    void ShowMessage(BoardMessageType type);
};

}  // namespace hangars

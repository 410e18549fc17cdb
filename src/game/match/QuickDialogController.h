#pragma once

#include <string>

#include "engine/Component.h"

namespace hangars {

// A toast on the board.
class QuickDialogController : public Component {
public:
    void SetText(std::string text);
};

}  // namespace hangars

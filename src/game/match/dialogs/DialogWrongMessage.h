#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// Says that the board has fallen out of step with the server, while the match is being rejoined.
class DialogWrongMessage : public DialogBase {};

}  // namespace hangars

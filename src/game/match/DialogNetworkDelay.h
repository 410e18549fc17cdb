#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// Says that the server has stopped answering.
class DialogNetworkDelay : public DialogBase {};

}  // namespace hangars

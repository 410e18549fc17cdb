#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// Holds the take-off rule and the limit on sixes, which the local set-up page fills in and reads. The menu
// scene owns it.
class DialogOptionsMore : public DialogBase {};

}  // namespace hangars

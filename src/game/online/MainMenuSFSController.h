#pragma once

#include "engine/Component.h"

namespace hangars {

// Handles what the server says while the menu is open.
class MainMenuSFSController : public Component {};

}  // namespace hangars

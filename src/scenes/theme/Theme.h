#pragma once

// The whole look of the game, as builders of scene objects.
#include "scenes/theme/Basics.h"
#include "scenes/theme/Controls.h"
#include "scenes/theme/Frames.h"
#include "scenes/theme/Palette.h"

#pragma once

#include "Track.h"

namespace hangars::sounds {

// The menu's tune: sixteen easy-going bars that loop without a seam.
Track MakeMusic();

}  // namespace hangars::sounds

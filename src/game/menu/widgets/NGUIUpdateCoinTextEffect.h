#pragma once

#include "game/menu/widgets/CoinCounter.h"

namespace hangars {

// The coin counter of the main menu's pop-ups, on the object of its label.
class NGUIUpdateCoinTextEffect : public CoinCounter {};

}  // namespace hangars

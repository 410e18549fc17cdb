#pragma once

#include "game/menu/widgets/CoinCounter.h"

namespace hangars {

// The coin counter of the mini games. It stands on the object of the label that it counts up.
class UpdateCoinTextEffect : public CoinCounter {};

}  // namespace hangars

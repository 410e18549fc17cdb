#pragma once

#include "game/screens/GUIBase.h"

namespace hangars {

// The shop page.
class GUIShop : public GUIBase {
public:
    void RefreshCoins(bool updateMainMenu);
};

}  // namespace hangars

#pragma once

#include "game/screens/GUIBase.h"

namespace hangars {

// The main menu.
class GUIMainMenu : public GUIBase {
public:
    void ShowNews();
};

}  // namespace hangars

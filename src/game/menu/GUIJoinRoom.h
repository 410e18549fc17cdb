#pragma once

#include "game/screens/GUIBase.h"

namespace hangars {

// The matchmaking page.
class GUIJoinRoom : public GUIBase {
public:
    void BtnBackClicked();
};

}  // namespace hangars

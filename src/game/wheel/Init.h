#pragma once

#include "game/wheel/GLOBALCONST.h"
#include "game/wheel/UIManager.h"

namespace hangars {

// Opens a scene with the bare wheel and no prizes, in place of LuckySpinScene.
class Init : public Component {
public:
    void Start() override { UIManager::Instance()->ShowUI(GLOBALCONST::UISpinningWheel); }
};

}  // namespace hangars

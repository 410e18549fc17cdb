#pragma once

#include "engine/Component.h"

namespace hangars {

// Opens the lucky wheel's scene, which owns it, with the screen behind the wheel. It must start before the
// server handler, which has things to say on that screen.
class LuckySpinScene : public Component {
public:
    // What every way out does: leaves the room, closes the screens and loads the main menu.
    static void Leave();

    void Start() override;
    // The screens outlive the scene, also when something else has replaced it.
    void OnDestroy() override;
};

}  // namespace hangars

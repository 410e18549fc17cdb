#pragma once

#include "engine/Component.h"

namespace hangars {

namespace ui {
class Sprite;
}

// The spinner of a match that waits for the server. The match driver switches its object on for every wait,
// and it shows itself only in one that lasts. The match scene owns it.
class LoadingCircle : public Component {
public:
    // Set by the scene.
    ui::Sprite* imgLoading = nullptr;
    GameObject* goLoading = nullptr;
    GameObject* imgBG = nullptr;

    void OnEnable() override;

    void Hide();

private:
    Routine StartAnimWithDelay();
    Routine PlayAnim();

    int curFrame = 0;
};

}  // namespace hangars

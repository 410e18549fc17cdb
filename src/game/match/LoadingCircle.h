#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Sprite;
}

// The spinner of a match that waits for the server. The match driver switches its object on for every wait,
// and it shows itself only in one that lasts. The match scene owns it.
class LoadingCircle : public Component {
public:
    // Set by the scene.
    Required<ui::Sprite> imgLoading{this, "imgLoading"};
    Required<GameObject> goLoading{this, "goLoading"};
    Required<GameObject> imgBG{this, "imgBG"};

    void OnEnable() override;

    void Hide();

private:
    Routine StartAnimWithDelay();
    Routine PlayAnim();

    int curFrame = 0;
};

}  // namespace hangars

#pragma once

#include "engine/Required.h"
#include "game/screens/DialogBase.h"

namespace hangars {

namespace ui {
class Sprite;
}

// The spinner shown while a request runs. Callers show and hide it immediately.
class DialogLoading : public DialogBase {
public:
    void OnEnable() override;

    void Play();

    Required<ui::Sprite> imgLoading{this, "imgLoading"};

private:
    Routine PlayAnim();

    int curFrame = 0;
};

}  // namespace hangars

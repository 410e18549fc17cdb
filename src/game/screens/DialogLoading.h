#pragma once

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

    ui::Sprite* imgLoading = nullptr;

private:
    Routine PlayAnim();

    int curFrame = 0;
};

}  // namespace hangars

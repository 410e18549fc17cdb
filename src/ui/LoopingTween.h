#pragma once

#include "engine/Component.h"
#include "engine/Tween.h"

namespace hangars::ui {

// A movement that belongs to an object and repeats for as long as the component is enabled.
class LoopingTween : public Component {
public:
    Vec3 from{0, 0, 0};
    Vec3 to{0, 0, 0};
    float duration = 1;
    Ease ease = Ease::Linear;
    LoopType loopType = LoopType::Restart;
    // The part of a pass that lies behind it; a yoyo's way back is from 1 to 2.
    float progress = 0;

    void Update() override;

private:
    virtual void Apply(Vec3 value) = 0;
};

// Moves its object: a drifting cloud.
class TweenPosition : public LoopingTween {
    void Apply(Vec3 value) override;
};

// Scales its object: a pulsing counter.
class TweenScale : public LoopingTween {
    void Apply(Vec3 value) override;
};

}  // namespace hangars::ui

/*
 * Advances the progress each frame and hands Apply the eased value between both ends.
 */
#include "ui/LoopingTween.h"

#include "engine/Clock.h"
#include "engine/GameObject.h"

namespace hangars::ui {

void LoopingTween::Update() {
    // A yoyo wraps at 2, and 1.25 on its way back is eased as 0.75.
    progress =
        std::fmod(progress + Clock::Get().deltaTime / duration, loopType == LoopType::Yoyo ? 2.F : 1.F);
    Apply(Lerp(from, to, Eased(ease, progress > 1 ? 2 - progress : progress)));
}

void TweenPosition::Apply(Vec3 value) { gameObject->localPosition = value; }

void TweenScale::Apply(Vec3 value) { gameObject->localScale = value; }

}  // namespace hangars::ui

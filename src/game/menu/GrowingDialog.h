#pragma once

#include <functional>

#include "game/screens/DialogBase.h"

namespace hangars {

// Base of the room list's pop-ups, which grow out of a point and shrink back into it, each over a background
// of its own. Their buttons answer only while they stand at full size.
class GrowingDialog : public DialogBase {
protected:
    void GrowFrom(Vec3 worldPoint, float seconds);
    void ShrinkTo(Vec3 worldPoint, float seconds, std::function<void()> whenGone);
    // Takes one press, and acts on it after the button delay.
    void AnswerWith(std::function<void()> action);
    void SwitchOff();
};

}  // namespace hangars

#pragma once

#include <functional>

#include "game/screens/DialogBase.h"

namespace hangars {

// Base of the menu's pop-ups that grow out of a point and shrink back into it. They stand outside the
// one-dialog-at-a-time rule, each over a background of its own, so a message can open above them. Their
// buttons answer only while they stand at full size.
class GrowingDialog : public DialogBase {
public:
    void Start() override { hasStarted = true; }

    void BtnCloseClicked();
    void HideDialog();
    // Gone at once.
    virtual void Dismiss();

protected:
    static constexpr Vec3 kMiddle{0, 0, 0};

    // It takes as long to shrink again.
    void GrowFrom(Vec3 worldPoint, float seconds);
    // Takes one press, and acts on it after the button delay.
    void AnswerWith(std::function<void()> action);

private:
    void setDialogActive();
    Routine bgDisableDelay();

    Vec3 tmpPos = kMiddle;  // Where it grew from.
    float seconds_ = 0;
};

}  // namespace hangars

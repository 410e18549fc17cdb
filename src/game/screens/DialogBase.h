#pragma once

#include "engine/Component.h"
#include "game/screens/Buttons.h"

namespace hangars {

class Tween;

// Base of every pop-up. Its object starts switched off. With a DrawGroup on that object the dialog fades and
// grows in and out; without one it appears as laid out and drops away.
//
// Ordinary dialogs dim the screen and replace one another, so those of one scene share one background. A top
// dialog appears above whatever is open and leaves it alone.
class DialogBase : public Component {
public:
    // Runs the first show. A dialog that overrides this without calling it brings its own pop-up.
    void Start() override;
    void OnDestroy() override;

    // An immediate show also completes at time scale 0.
    void ShowDialog(bool _immediately = false, bool _isTopDialog = false);
    void ShowDialogNow();
    void HideDialog(bool immediately);

    void ShowBackground();
    Routine ShowBackgroundLater();
    void HideBackground();
    Routine HideBackground(float delay);
    void HideMeWithoutBackground();
    void AfterDialogMovedAway();

    void pageActive();
    void pageNotActive();

    GameObject* imgBackground = nullptr;  // Carries a DrawGroup.
    float hidePosY = 650;
    bool isDisplaying = false;  // From the start of a show until the dialog is gone.
    bool isActive = false;      // From the end of the pop-up until a hide starts.

protected:
    // The fade and growth of a show on their own, for a dialog with its own pop-up. Ends with pageActive.
    void PopIn();

    bool hasStarted = false;
    bool showImmediately = false;
    bool isTopDialog = false;

private:
    void EndPopIn();
    void StopAnimation();
    void HideAtOnce();
    void HideWithAnimation();
    void FadeBackgroundAway(float seconds);

    Ref<Tween> fade_;
    Ref<Tween> motion_;
    bool isPoppingIn_ = false;  // Meanwhile every new tween ignores the time scale.
};

}  // namespace hangars

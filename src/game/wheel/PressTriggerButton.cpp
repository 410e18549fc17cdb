/*
 * Raises the event at once on a press and then on a timer that runs while the press lasts.
 */
#include "game/wheel/PressTriggerButton.h"

#include "engine/Clock.h"

namespace hangars {

void PressTriggerButton::OnPress(bool isDown) {
    OnPressing = isDown;
    ContinousPress = false;
    CurrentTimer = 0;
    if (isDown) Event.Raise();
}

void PressTriggerButton::Update() {
    if (!OnPressing) return;
    CurrentTimer += Clock::Get().deltaTime;
    if (CurrentTimer < (ContinousPress ? Threshold : RepeatDelay)) return;
    // Time past the limit is dropped, so a long frame raises one event, not several.
    CurrentTimer = 0;
    ContinousPress = true;
    Event.Raise();
}

}  // namespace hangars

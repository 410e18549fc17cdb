#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace hangars {

// Raises its event when the collider on its object is pressed, and again and again while it is held.
class PressTriggerButton : public Component {
public:
    float RepeatDelay = 0.3F;  // Seconds before the first repeat.
    float Threshold = 0.1F;    // Between the others.
    hangars::Event<> Event;

    void OnPress(bool isDown) override;
    void OnDisable() override { OnPress(false); }
    void Update() override;

private:
    bool OnPressing = false;
    bool ContinousPress = false;
    float CurrentTimer = 0;
};

}  // namespace hangars

#pragma once

#include <functional>
#include <vector>

#include "ui/Button.h"

namespace hangars::ui {

class RadioGroup;

// A button that is on or off: a switch, or one choice of a radio group. A tap changes it and then calls
// onClick, so bind onClick to hear only the player and onChange to hear code as well.
class Toggle : public Button {
public:
    std::function<void()> onChange;
    std::function<void(bool isOn)> showValue;

    bool IsOn() const { return isOn_; }
    // Switching one on switches the rest of its group off, before any onChange is called.
    void SetOn(bool isOn);

    // Null takes it out of its group.
    void SetGroup(RadioGroup* group);

    void OnClick() override;

private:
    void Show(bool isOn);

    Ref<RadioGroup> group_;
    bool isOn_ = false;
};

// Toggles of which at most one is on. A tap on the one that is on leaves it on.
class RadioGroup : public Component {
private:
    friend class Toggle;

    std::vector<Ref<Toggle>> members_;
};

}  // namespace hangars::ui

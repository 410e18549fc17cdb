/*
 * Switches a toggle and its group together, holding onChange back until all their states are
 * settled.
 */
#include "ui/Toggle.h"

#include "ui/Call.h"

namespace hangars::ui {

void Toggle::SetOn(bool isOn) {
    if (isOn == isOn_) return;
    std::vector<Toggle*> changed;
    if (isOn && group_) {
        for (Toggle* member : group_->members_) {
            if (member && member->isOn_) changed.push_back(member);
        }
    }
    // With A on and B switched on, A shows off, then B on; only then do both onChange calls run.
    for (Toggle* member : changed) member->Show(false);
    Show(isOn);
    changed.push_back(this);
    for (const Toggle* toggle : changed) Call(toggle->onChange);
}

void Toggle::SetGroup(RadioGroup* group) {
    if (group_) std::erase_if(group_->members_, [this](const Toggle* member) { return member == this; });
    group_ = group;
    if (group_) group_->members_.emplace_back(this);
}

void Toggle::OnClick() {
    if (!IsInteractable()) return;
    // In a group, tapping the chosen one changes nothing, yet onClick follows.
    SetOn(group_ || !isOn_);
    Call(onClick);
}

void Toggle::Show(bool isOn) {
    isOn_ = isOn;
    Call(showValue, isOn);
}

}  // namespace hangars::ui

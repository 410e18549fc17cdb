#pragma once

#include "engine/Component.h"
#include "engine/Required.h"

namespace hangars {

namespace ui {
class Label;
}

// One day of the reward calendar, which owns it.
class DailyRewardItem : public Component {
public:
    void OnEnable() override;

    void UpdateCoin(int Value);
    void UpdateRewardState(int claimedDay);

    int DayCount = 1;  // From 1 to 7.
    Required<ui::Label> lblDayCount{this, "lblDayCount"};
    Required<ui::Label> lblReward{this, "lblReward"};
    Required<GameObject> ClaimedObj{this, "ClaimedObj"};
};

}  // namespace hangars

#pragma once

#include "engine/Component.h"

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
    ui::Label* lblDayCount = nullptr;
    ui::Label* lblReward = nullptr;
    GameObject* ClaimedObj = nullptr;
};

}  // namespace hangars

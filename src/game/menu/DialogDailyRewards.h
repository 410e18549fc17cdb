#pragma once

#include "game/screens/DialogBase.h"

namespace hangars {

// The seven-day reward calendar.
class DialogDailyRewards : public DialogBase {
public:
    void OnDoubleRewardSuccess();
};

}  // namespace hangars

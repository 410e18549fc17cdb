/*
 * Fills in one day of the calendar. DayCount must be set before the object is enabled, since
 * OnEnable writes it to the label.
 */
#include "game/menu/widgets/DailyRewardItem.h"

#include "engine/GameObject.h"
#include "game/services/NumberText.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {

void DailyRewardItem::OnEnable() { lblDayCount->SetText(ui::Localize("dr_day", DayCount)); }

void DailyRewardItem::UpdateCoin(int Value) {
    lblReward->SetText(ui::Localize("dr_coins", FormatThousands(Value)));
}

// With claimedDay 3, days 1 to 3 are marked.
void DailyRewardItem::UpdateRewardState(int claimedDay) { ClaimedObj->SetActive(claimedDay >= DayCount); }

}  // namespace hangars

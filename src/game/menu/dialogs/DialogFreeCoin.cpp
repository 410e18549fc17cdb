/*
 * Runs the free-coin panel: refreshes offers and balance on opening, leads on to the calendar or
 * the shop, and books the result of an offer.
 */
#include "game/menu/dialogs/DialogFreeCoin.h"

#include "game/menu/dialogs/DialogDailyRewards.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/widgets/NGUIUpdateCoinTextEffect.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "ui/Label.h"

namespace hangars {

void DialogFreeCoin::OnEnable() {
    MenuPopup::OnEnable();
    RefreshButtons();
    RefreshCoinUI();
}

void DialogFreeCoin::OnClickDailyRewards() {
    // This must come first. Both pop-ups share the menu's cover, and dismissing afterwards would
    // take it away from under the open calendar.
    Dismiss();
    guiMainMenu->dialogDailyRewards->ShowDialogPanel();
}

void DialogFreeCoin::OnClickMoneyUI() { LeaveForShop(*guiShop); }

void DialogFreeCoin::AddFreeCoinsToServerResult(const std::string& freeCoinType, int coins, bool isSuccess) {
    // Read before TakeResult runs, so that the effect counts from the balance as it stood before
    // the result was handled.
    const std::int64_t lastCoin = GameUtil::GetInstance().GetCoinsFromSave();
    TakeResult(freeCoinType, coins, isSuccess);
    if (!isSuccess) return;

    if (freeCoinType == kLikeReward) PrefsUtil::SaveValue(PrefsUtil::LikedFacebook, true, kEncrypted);
    guiMainMenu->UpdateCoinText();
    RefreshCoinUIWithEffect(lastCoin, coins);
}

void DialogFreeCoin::RefreshCoinUI() { lblCoins->SetText(BalanceText()); }

void DialogFreeCoin::RefreshCoinUIWithEffect(std::int64_t lastCoin, int changeAmount) {
    if (GameUtil::GetInstance().me) {
        textEffect->UpdateCoins(lastCoin, changeAmount);
    } else {
        RefreshCoinUI();
    }
}

}  // namespace hangars

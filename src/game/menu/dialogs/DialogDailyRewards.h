#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Required.h"
#include "game/menu/dialogs/MenuPopup.h"
#include "game/services/DateText.h"

namespace hangars {

namespace ui {
class Label;
}
class CoinEffectController;
class DailyRewardItem;
class MainMenuSFSController;
class NGUIUpdateCoinTextEffect;

// The seven-day reward calendar: one claim each server day, doubled after a video. The server credits it,
// and the new balance and marks arrive with the next login. The menu scene owns it.
class DialogDailyRewards : public MenuPopup {
public:
    void OnEnable() override;
    void Update() override;

    void OnClickNormalClaim();
    void OnClickDoubleClaim();
    void OnClickMoneyUI();
    // The video has been watched to its reward.
    void OnDoubleRewardSuccess();

    void RefreshCoinUI();
    void RefreshCoinUIWithEffect(std::int64_t lastCoin, int changeAmount);
    void RefreshData();
    void RefreshRewardState();
    // Starts the run afresh after a missed day, or on the day after the seventh.
    void RunTimeCheckReset(WallTime serverTime);
    static WallTime getServerResetTime();
    static WallTime SetTimeToZero(WallTime date);

    Required<GUIShop> guiShop{this, "guiShop"};
    Required<MainMenuSFSController> mainMenuSfsController{this, "mainMenuSfsController"};
    std::vector<DailyRewardItem*> dailyRewardItems;
    std::array<int, 7> RewardArray{};
    Required<ui::Label> lblCoins{this, "lblCoins"};
    Required<NGUIUpdateCoinTextEffect> textEffect{this, "textEffect"};
    Required<CoinEffectController> m_CoinEffectController{this, "m_CoinEffectController"};

    Required<GameObject> ButtonGroup{this, "ButtonGroup"};  // Holds the next two.
    Required<GameObject> ClaimButtonRoot{this, "ClaimButtonRoot"};
    Required<GameObject> AlreadyClaimButtonRoot{this, "AlreadyClaimButtonRoot"};
    Required<GameObject> Loading{
        this, "Loading"};  // This and the next replace the buttons while a video is fetched.
    Required<GameObject> btnLoading{this, "btnLoading"};
    Required<ui::Label> lblLoading{this, "lblLoading"};

private:
    // Tells the player when the answer is no.
    bool CanSendClaim();
    Routine DisableInteract();
    void ShowWaiting(bool isWaiting);
};

}  // namespace hangars

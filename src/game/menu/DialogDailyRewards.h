#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/menu/MenuPopup.h"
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

    GUIShop* guiShop = nullptr;
    MainMenuSFSController* mainMenuSfsController = nullptr;
    std::vector<DailyRewardItem*> dailyRewardItems;
    std::array<int, 7> RewardArray{};
    ui::Label* lblCoins = nullptr;
    NGUIUpdateCoinTextEffect* textEffect = nullptr;
    CoinEffectController* m_CoinEffectController = nullptr;

    GameObject* ButtonGroup = nullptr;  // Holds the next two.
    GameObject* ClaimButtonRoot = nullptr;
    GameObject* AlreadyClaimButtonRoot = nullptr;
    GameObject* Loading = nullptr;  // This and the next replace the buttons while a video is fetched.
    GameObject* btnLoading = nullptr;
    ui::Label* lblLoading = nullptr;

private:
    // Tells the player when the answer is no.
    bool CanSendClaim();
    Routine DisableInteract();
    void ShowWaiting(bool isWaiting);
};

}  // namespace hangars

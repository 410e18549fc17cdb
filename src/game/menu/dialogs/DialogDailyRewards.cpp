/*
 * Shows the reward calendar and sends the day's claim, either directly or after a rewarded video.
 * DailyRewardCheckedTime and CheckedDays in GameUtil are the shared state: the first decides which
 * button shows, the second which days are marked. A double claim hands this dialog to AdsUtil,
 * shows the waiting state, and is sent from OnDoubleRewardSuccess.
 */
#include "game/menu/dialogs/DialogDailyRewards.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/menu/widgets/CoinEffectController.h"
#include "game/menu/widgets/DailyRewardItem.h"
#include "game/menu/widgets/NGUIUpdateCoinTextEffect.h"
#include "game/online/MainMenuSFSController.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr const char* kVideoWait = "DisableInteract";
constexpr float kVideoWaitSeconds = 10;

}  // namespace

void DialogDailyRewards::OnEnable() {
    MenuPopup::OnEnable();
    RefreshCoinUI();
    RefreshData();
    RefreshRewardState();
    lblLoading->SetText(ui::Localize("loading") + "...");
    ShowWaiting(false);  // It may have been closed while it waited for a video.
}

void DialogDailyRewards::Update() {
    MenuPopup::Update();
    // Compares server day numbers every frame, so the claim button comes back by itself if the day
    // turns while the panel is open.
    const bool isClaimed =
        DayNumber(getServerResetTime()) == DayNumber(GameUtil::GetInstance().DailyRewardCheckedTime);
    ClaimButtonRoot->SetActive(!isClaimed);
    AlreadyClaimButtonRoot->SetActive(isClaimed);
}

void DialogDailyRewards::OnClickNormalClaim() {
    Log("On Click Normal Claim");
    if (!CanSendClaim()) return;
    // Stamped before any reply, so the next Update already hides the claim button and one day does
    // not invite two claims.
    GameUtil::GetInstance().DailyRewardCheckedTime = getServerResetTime();
    mainMenuSfsController->TryNormalDailyRewardClaim();
}

void DialogDailyRewards::OnClickDoubleClaim() {
    Log("On Click Double Claim");
    if (!CanSendClaim()) return;
    // The waiting state ends by itself after ten seconds, so a video that never comes cannot leave
    // the player without buttons.
    StartRoutine(DisableInteract(), kVideoWait);
    AdsUtil& adsUtil = AdsUtil::GetInstance();
    adsUtil.dialogDailyRewards = this;
    adsUtil.ShowRewardBasedVideo(RewardVideoType::DailyReward);
}

void DialogDailyRewards::OnDoubleRewardSuccess() {
    StopRoutine(kVideoWait);
    ShowWaiting(false);
    // The connection may have dropped during the video, so it is checked again. On failure the day
    // is not stamped.
    if (!CanSendClaim()) return;
    GameUtil::GetInstance().DailyRewardCheckedTime = getServerResetTime();
    mainMenuSfsController->TryDoubleDailyRewardClaim();
}

bool DialogDailyRewards::CanSendClaim() {
    const GameUtil& gameUtil = GameUtil::GetInstance();
    if (gameUtil.IsConnected() && gameUtil.isLoggedIn) return true;
    mainMenuSfsController->ShowNoInternetConnectionMessage();
    return false;
}

Routine DialogDailyRewards::DisableInteract() {
    ShowWaiting(true);
    co_await Seconds(kVideoWaitSeconds);
    ShowWaiting(false);
}

void DialogDailyRewards::ShowWaiting(bool isWaiting) {
    ButtonGroup->SetActive(!isWaiting);
    Loading->SetActive(isWaiting);
    btnLoading->SetActive(isWaiting);
}

void DialogDailyRewards::OnClickMoneyUI() {
    PlayClick();
    LeaveForShop(*guiShop);
}

void DialogDailyRewards::RefreshCoinUI() { lblCoins->SetText(BalanceText()); }

void DialogDailyRewards::RefreshCoinUIWithEffect(std::int64_t lastCoin, int changeAmount) {
    // Without a player the balance is a dash, which leaves nothing to count up from.
    if (!GameUtil::GetInstance().me) {
        RefreshCoinUI();
        return;
    }
    textEffect->UpdateCoins(lastCoin, changeAmount);
    m_CoinEffectController->Play(changeAmount);
}

void DialogDailyRewards::RefreshData() {
    // The server pays its own amounts; the scene's stand for a server that has not said them.
    const std::array<int, 7>& days = GameUtil::GetInstance().dailyRewardAmounts.value_or(RewardArray);
    // DayCount runs from 1 to 7, so day 1 reads index 0. Any other value makes at() throw.
    for (DailyRewardItem* item : dailyRewardItems) item->UpdateCoin(days.at(item->DayCount - 1));
}

void DialogDailyRewards::RefreshRewardState() {
    for (DailyRewardItem* item : dailyRewardItems)
        item->UpdateRewardState(GameUtil::GetInstance().CheckedDays);
}

// With the last claim on day 100 and three days marked, day 101 gives 1, which is below 2, and the
// run goes on; day 102 gives 2 and clears it. With all seven marked the limit is 1, so day 101
// already starts a new run, while the rest of day 100 still shows the full calendar.
void DialogDailyRewards::RunTimeCheckReset(WallTime serverTime) {
    GameUtil& gameUtil = GameUtil::GetInstance();
    const std::int64_t days = DayNumber(serverTime) - DayNumber(gameUtil.DailyRewardCheckedTime);
    const bool isRunComplete = gameUtil.CheckedDays >= std::ssize(RewardArray);
    if (days < (isRunComplete ? 1 : 2)) return;
    gameUtil.CheckedDays = 0;
    RefreshRewardState();
}

WallTime DialogDailyRewards::getServerResetTime() { return ServerNow(); }

// Drops the time of day by going through the whole day number, which leaves the start of that day.
WallTime DialogDailyRewards::SetTimeToZero(WallTime date) {
    return static_cast<WallTime>(DayNumber(date)) * kSecondsPerDay;
}

}  // namespace hangars

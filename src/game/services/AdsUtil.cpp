/*
 * Creates, shows and drops the three kinds of advert, choosing units by screen size. The banner is
 * made on first display, an interstitial has to be cached ahead of its display, and a rewarded
 * video is requested when none is ready and shown once it has loaded. Work that follows a
 * full-screen advert is posted to the platform's executor, where it reaches the dialogs through
 * the references they left here. The displayAds switch governs the banner and the interstitial,
 * not the rewarded video.
 */
#include "game/services/AdsUtil.h"

#include <limits>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Screen.h"
#include "engine/Service.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/match/dialogs/DialogPause.h"
#include "game/menu/dialogs/DialogDailyRewards.h"
#include "game/services/DateText.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

constexpr float kTabletInches = 8;
constexpr float kTallScreenRatio = 1.6F;

using LoadedAd = std::unique_ptr<platform::FullScreenAd>;

platform::Adverts& Adverts() { return *platform::Platform::Get().adverts; }
const platform::Settings::AdvertUnits& Units() { return platform::Platform::Get().settings.adverts; }
void Post(std::function<void()> action) { platform::Platform::Get().executor.Post(std::move(action)); }

// The reference may be empty, and a dialog that exists may still be inactive.
bool IsOpen(const Component* dialog) { return dialog && dialog->gameObject->ActiveInHierarchy(); }

}  // namespace

AdsUtil& AdsUtil::GetInstance() { return Service<AdsUtil>(); }

AdsUtil::AdsUtil() {
    const Vec2 pixels = Screen::Get().Size();
    isTablet = ScreenInches() >= kTabletInches;
    // Height over width: 960 by 640 gives 1.5 and sets the flag, 1920 by 1080 gives 1.78 and does
    // not.
    isIPhone5OrShorter = pixels.y / pixels.x < kTallScreenRatio;
}

AdsUtil::~AdsUtil() = default;

float AdsUtil::ScreenInches() {
    const float dpi = platform::Platform::Get().device->ScreenDpi();
    // Pixels over density are inches: 1200 by 1920 at 240 dpi is 5 by 8, a diagonal of about 9.4,
    // so a tablet. With no density the infinite result also counts as a tablet.
    return dpi > 0 ? Length(Screen::Get().Size() / dpi) : std::numeric_limits<float>::infinity();
}

void AdsUtil::InitAdmobAds() {
    if (!hasAdmobInited) Adverts().Initialize([this] { hasAdmobInited = true; });
}

void AdsUtil::CreateBannerAds() {
    InitAdmobAds();
    bannerView = Adverts().CreateBanner(isTablet ? Units().bannerTablet : Units().bannerPhone,
                                        platform::BannerSize::FullWidth, platform::BannerPosition::Bottom);
    bannerView->Load();
    hasBannerAdsInited = true;
}

void AdsUtil::DisplayBannerAds() {
    if (!displayAds || (bannerPlaceTaker && bannerPlaceTaker->ActiveInHierarchy())) return;
    if (!hasBannerAdsInited) CreateBannerAds();
    ShowBannerAds();
}

void AdsUtil::HideBannerAds() {
    if (bannerView) bannerView->Hide();
}

void AdsUtil::ShowBannerAds() {
    if (bannerView) bannerView->Show();
}

// Clearing the flag lets the next DisplayBannerAds create a new banner.
void AdsUtil::DestroyBannerAds() {
    bannerView.reset();
    hasBannerAdsInited = false;
}

void AdsUtil::CacheInterstitial() {
    InitAdmobAds();
    if (!displayAds) return;
    // The old advert goes before the new one is requested, so IsInterstitialCached answers false
    // until a load succeeds.
    interstitialAd.reset();
    const std::string& unit = isTablet ? Units().interstitialTablet : Units().interstitialPhone;
    if (unit.empty()) return;

    Adverts().LoadInterstitial(unit, [this](LoadedAd ad, const std::string& error) {
        if (!ad) {
            LogWarning("interstitial ad failed to load an ad with error : {}", error);
            return;
        }
        Log("Interstitial ad loaded with response : {}", ad->ResponseInfo());
        // Set before the advert is stored, so one that can be shown also reports its closing.
        ad->onClosed = [this] { OnInterstitialClosed(); };
        interstitialAd = std::move(ad);
    });
}

bool AdsUtil::DisplayInterstitial() {
    if (!displayAds || !IsInterstitialCached()) return false;
    // Saved only when an advert is about to be shown; a refused call leaves the earlier time.
    PrefsUtil::SaveValue(PrefsUtil::LastInterstitialDisplayTime, FormatTime(LocalNow()));
    interstitialAd->Show({});
    return true;
}

bool AdsUtil::DisplayLocalEndGameInterstitial() { return DisplayInterstitial(); }

bool AdsUtil::IsInterstitialCached() const { return interstitialAd && interstitialAd->CanShow(); }

void AdsUtil::OnInterstitialClosed() {
    Post([this] {
        // The dialogs are checked when the posted action runs, not when the advert closes. The
        // pause dialog goes first if both are open, and only one is told.
        if (IsOpen(dialogPause)) {
            dialogPause->OnInterstitialClosed();
        } else if (IsOpen(dialogEndGame)) {
            dialogEndGame->OnInterstitialClosed();
        }
    });
}

void AdsUtil::SetRefrencesForRewardVideo(DialogDailyRewards* dialog) { dialogDailyRewards = dialog; }

void AdsUtil::ShowRewardBasedVideo(RewardVideoType type) {
    rewardVideoType = type;
    // When no video is ready, the request remembers the type, and its load handler calls this
    // method again to show the video. The caller need not ask twice.
    if (!rewardBasedVideo || !rewardBasedVideo->CanShow()) {
        RequestRewardBasedVideo(type);
        return;
    }
    // Cleared for each showing, so that a reward earned now waits for this video to close.
    hasRewardedVideoClosed = false;
    rewardBasedVideo->onClosed = [this] { HandleRewardBasedVideoClosed(); };
    rewardBasedVideo->Show([this] { HandleRewardedAdsUserEarnedReward(); });
}

void AdsUtil::RequestRewardBasedVideo(RewardVideoType type) {
    rewardVideoType = type;
    InitAdmobAds();
    rewardBasedVideo.reset();

    const std::string unit = type == RewardVideoType::DailyReward ? Units().dailyReward : "";
    Adverts().LoadRewarded(unit, [this](LoadedAd ad, const std::string& error) {
        if (!ad) {
            LogWarning("Rewarded ad failed to load an ad with error : {}", error);
            return;
        }
        rewardBasedVideo = std::move(ad);
        HandleRewardBasedVideoLoaded();
    });
}

void AdsUtil::HandleRewardBasedVideoLoaded() {
    Post([this] { ShowRewardBasedVideo(rewardVideoType); });
}

void AdsUtil::HandleRewardedAdsUserEarnedReward() {
    Post([this] {
        hasViewedRewardVideo = true;
        // Whichever of the two events comes second grants the reward: if the video closed first it
        // happens here, otherwise in HandleRewardBasedVideoClosed.
        if (hasRewardedVideoClosed) TakeRewarodedCoinsAfterWatchingRewardVideo();
    });
}

void AdsUtil::HandleRewardBasedVideoClosed() {
    Post([this] {
        hasRewardedVideoClosed = true;
        if (hasViewedRewardVideo) TakeRewarodedCoinsAfterWatchingRewardVideo();
        if (rewardBasedVideo) rewardBasedVideo->onClosed = nullptr;
    });
}

void AdsUtil::TakeRewarodedCoinsAfterWatchingRewardVideo() {
    // Taking back the flag first makes one earned reward pay once. It is spent even if no dialog
    // is there to receive it.
    hasViewedRewardVideo = false;
    if (rewardVideoType == RewardVideoType::DailyReward && dialogDailyRewards) {
        dialogDailyRewards->OnDoubleRewardSuccess();
    }
}

}  // namespace hangars

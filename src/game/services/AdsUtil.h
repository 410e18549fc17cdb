#pragma once

#include <memory>

#include "engine/Ref.h"
#include "game/services/ServiceEnums.h"

namespace hangars {

namespace platform {
class Banner;
class FullScreenAd;
}  // namespace platform

class DialogDailyRewards;
class DialogEndGame;
class DialogPause;
class GameObject;

// The bottom banner, the interstitial and the rewarded video, and the switch that allows adverts. The engine
// owns it.
class AdsUtil {
public:
    static AdsUtil& GetInstance();

    AdsUtil();
    ~AdsUtil();

    // The diagonal. A screen that does not tell its density counts as infinitely large.
    static float ScreenInches();

    void InitAdmobAds();

    // The bottom banner. Display creates it when needed and respects `displayAds`; Show does neither.
    void DisplayBannerAds();
    void HideBannerAds();
    void ShowBannerAds();
    void DestroyBannerAds();

    // The interstitial. A caller that gets true waits for its OnInterstitialClosed; otherwise it goes on.
    void CacheInterstitial();
    bool DisplayInterstitial();
    bool DisplayLocalEndGameInterstitial();
    bool IsInterstitialCached() const;

    // The rewarded video. Its reward is granted once it has been both earned and closed, in either order.
    void SetRefrencesForRewardVideo(DialogDailyRewards* dialog);
    void ShowRewardBasedVideo(RewardVideoType type);
    void RequestRewardBasedVideo(RewardVideoType type);
    void TakeRewarodedCoinsAfterWatchingRewardVideo();

    bool displayAds = true;  // False for a player who has bought coins.
    bool hasAdmobInited = false;
    bool isIPhone5OrShorter;
    bool isTablet;

    // The dialogs put themselves here to be told when an advert is over.
    Ref<DialogPause> dialogPause;
    Ref<DialogEndGame> dialogEndGame;
    Ref<DialogDailyRewards> dialogDailyRewards;
    // While this is up in the banner's place, Display shows no banner.
    Ref<GameObject> bannerPlaceTaker;

private:
    void CreateBannerAds();
    void OnInterstitialClosed();
    void HandleRewardBasedVideoLoaded();
    void HandleRewardedAdsUserEarnedReward();
    void HandleRewardBasedVideoClosed();

    std::unique_ptr<platform::Banner> bannerView;
    std::unique_ptr<platform::FullScreenAd> interstitialAd;
    std::unique_ptr<platform::FullScreenAd> rewardBasedVideo;
    bool hasBannerAdsInited = false;
    bool hasViewedRewardVideo = false;
    bool hasRewardedVideoClosed = false;
    RewardVideoType rewardVideoType = RewardVideoType::General;
};

}  // namespace hangars

#pragma once

#include <memory>

namespace hangars {

namespace platform {
class Banner;
}

// The banner above the exit dialog. The engine owns it.
class AdsExitUtil {
public:
    static AdsExitUtil& GetInstance();

    AdsExitUtil();
    ~AdsExitUtil();

    // Both create the banner when needed; InitAds keeps it hidden.
    void InitAds();
    void DisplayAds();
    void HideBannerAds();
    void ShowBannerAds();
    // For good: the banner is not created again.
    void DestroyExitAds();

    bool IsExitDialogActive() const;
    bool IsInMatching() const;

private:
    void CreateBannerAds();
    void HandleAdLoaded();
    void HandleAdFailedToLoad();
    void HideUnlessExitDialogIsOpen();

    std::unique_ptr<platform::Banner> bannerView;
    bool hasBannerAdsInited = false;
};

}  // namespace hangars

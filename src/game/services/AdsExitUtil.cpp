/*
 * Runs one banner of its own for the exit dialog, apart from the one in AdsUtil, from which it
 * takes only the advert set-up and the tablet flag. The banner is created once, and each load
 * result hides it again unless the dialog is open outside a match.
 */
#include "game/services/AdsExitUtil.h"

#include "engine/Scene.h"
#include "engine/Service.h"
#include "game/services/AdsUtil.h"
#include "platform/Platform.h"

namespace hangars {

AdsExitUtil& AdsExitUtil::GetInstance() { return Service<AdsExitUtil>(); }

AdsExitUtil::AdsExitUtil() = default;

AdsExitUtil::~AdsExitUtil() = default;

void AdsExitUtil::InitAds() {
    if (hasBannerAdsInited) return;
    CreateBannerAds();
    HideBannerAds();
}

void AdsExitUtil::DisplayAds() {
    if (!hasBannerAdsInited) CreateBannerAds();
    ShowBannerAds();
}

void AdsExitUtil::CreateBannerAds() {
    AdsUtil& adsUtil = AdsUtil::GetInstance();
    adsUtil.InitAdmobAds();

    platform::Platform& platform = platform::Platform::Get();
    const platform::Settings::AdvertUnits& units = platform.settings.adverts;
    bannerView =
        platform.adverts->CreateBanner(adsUtil.isTablet ? units.exitTablet : units.exitPhone,
                                       platform::BannerSize::MediumRectangle, platform::BannerPosition::Top);
    // Both handlers are in place before Load, so no result can arrive unheard.
    bannerView->onLoaded = [this] { HandleAdLoaded(); };
    bannerView->onLoadFailed = [this](const std::string& /*error*/) { HandleAdFailedToLoad(); };
    bannerView->Load();
    hasBannerAdsInited = true;
}

void AdsExitUtil::HideBannerAds() {
    if (bannerView) bannerView->Hide();
}

void AdsExitUtil::ShowBannerAds() {
    if (bannerView) bannerView->Show();
}

// hasBannerAdsInited stays true, which keeps InitAds and DisplayAds from creating another; showing
// and hiding then do nothing.
void AdsExitUtil::DestroyExitAds() { bannerView.reset(); }

bool AdsExitUtil::IsExitDialogActive() const { return Scene::Get().Find("DialogExit") != nullptr; }

bool AdsExitUtil::IsInMatching() const { return Scene::Get().Find("Game") != nullptr; }

void AdsExitUtil::HandleAdLoaded() { HideUnlessExitDialogIsOpen(); }

void AdsExitUtil::HandleAdFailedToLoad() { HideUnlessExitDialogIsOpen(); }

// An advert may arrive after the player has closed the dialog.
void AdsExitUtil::HideUnlessExitDialogIsOpen() {
    // During a match the banner is hidden even with the dialog open.
    if (!IsExitDialogActive() || IsInMatching()) HideBannerAds();
}

}  // namespace hangars

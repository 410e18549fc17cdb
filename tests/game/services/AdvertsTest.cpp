/*
 * Checks when adverts are loaded, shown and withheld. A test asks AdsUtil or AdsExitUtil for an
 * advert, lets game time pass so that the load can arrive, and then reads the platform overlay or
 * the log. The test closes full-screen cards itself, in the player's place.
 */
#include <gmock/gmock.h>

#include "game/services/AdsExitUtil.h"
#include "game/services/AdsUtil.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "support/BareGame.h"

namespace hangars {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

class AdvertRules : public ::testing::Test {
protected:
    AdvertRules() { game.Launch(); }
    static AdsUtil& Ads() { return AdsUtil::GetInstance(); }
    static platform::Overlay& OnScreen() { return platform::Platform::Get().overlay; }

    BareGame game;
};

TEST_F(AdvertRules, TheDeviceClassPicksTheUnit) {
    const struct {
        int width;
        int height;
        float dpi;
        bool isTablet;
        // At 420 dpi, 1920 pixels are about 4.6 inches, at 240 dpi they are 8. A density of 0
        // gives no size to divide by and ends as a tablet. Only the last screen, with a ratio of
        // 1.5, counts as short; 1.6 does not.
        bool isShort;
    } cases[] = {{1080, 1920, 420, false, false}, {1200, 1920, 240, true, false}, {640, 960, 0, true, true}};
    for (const auto& each : cases) {
        game.setup.width = each.width;
        game.setup.height = each.height;
        game.device.dpi = each.dpi;
        game.Launch();
        Ads().CacheInterstitial();
        game.Wait(0.1);
        EXPECT_THAT(game.log.back(), ::testing::EndsWith(each.isTablet ? "tablet" : "phone"));
        EXPECT_EQ(Ads().isIPhone5OrShorter, each.isShort);
    }
}

TEST_F(AdvertRules, AnInterstitialIsShownOnceForEachLoad) {
    Ads().CacheInterstitial();
    // No frame has run since the request. Asking too early must fail without spoiling the load,
    // which is shown below.
    EXPECT_FALSE(Ads().DisplayInterstitial()) << "It is still loading.";
    game.Settle();
    ASSERT_TRUE(Ads().DisplayInterstitial());
    EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::LastInterstitialDisplayTime), "03/14/2026 9:05:07");

    OnScreen().fullScreenCard->close();
    game.Wait(0.1);
    EXPECT_FALSE(Ads().DisplayInterstitial());
}

TEST_F(AdvertRules, APayingPlayerSeesOnlyTheVideosTheyAskFor) {
    // Loaded while adverts are still allowed, so that the later refusal is not merely for want of
    // an interstitial.
    Ads().CacheInterstitial();
    Ads().DisplayBannerAds();
    game.Settle();
    ASSERT_THAT(OnScreen().banners, SizeIs(1));

    Ads().displayAds = false;
    Ads().HideBannerAds();
    Ads().DisplayBannerAds();
    EXPECT_THAT(OnScreen().banners, IsEmpty());
    EXPECT_FALSE(Ads().DisplayLocalEndGameInterstitial());

    // The second round shows that a video can be asked for again once the first is closed. The
    // pointer is asserted because the next line goes through it.
    for (int video = 0; video < 2; ++video) {
        Ads().ShowRewardBasedVideo(RewardVideoType::DailyReward);
        game.Wait(6);
        ASSERT_NE(OnScreen().fullScreenCard, nullptr);
        OnScreen().fullScreenCard->close();
        game.Wait(0.1);
    }
}

TEST_F(AdvertRules, OnlyTheDailyRewardHasAVideo) {
    Ads().ShowRewardBasedVideo(RewardVideoType::Bankrupt);
    game.Wait(0.2);
    EXPECT_EQ(OnScreen().fullScreenCard, nullptr);
    EXPECT_TRUE(game.HasLogged("Rewarded ad failed to load an ad with error : "));
}

TEST_F(AdvertRules, TheExitBannerStaysOnlyIfItArrivesOverTheExitDialog) {
    // The objects exist before the advert is requested, and the banner arrives during the settle.
    // An exit dialog alone keeps it; one with a Game object beside it does not.
    const std::pair<std::vector<std::string>, int> cases[] = {
        {{}, 0}, {{"DialogExit"}, 1}, {{"DialogExit", "Game"}, 0}};
    for (const auto& [objects, banners] : cases) {
        // Also has to clear the overlay: the third case expects no banner after the second has
        // left one.
        game.Launch();
        for (const std::string& name : objects) Scene::Get().CreateRoot(name);
        AdsExitUtil::GetInstance().DisplayAds();
        game.Settle();
        EXPECT_THAT(OnScreen().banners, SizeIs(banners));
    }
}

}  // namespace
}  // namespace hangars

/*
 * Plays rewarded videos and banners on a desktop overlay and closes them as a player would.
 * LoadVideo keeps the latest advert in `video`, while rewards, closings and load errors are noted
 * in `heard` in the order they come. Loading is answered by callback, so the tests step the game
 * before they look.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "platform/Platform.h"
#include "support/BareGame.h"

namespace hangars::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class HouseAdvert : public testing::Test {
protected:
    HouseAdvert() { game.Launch(); }

    void LoadVideo(const std::string& unit) {
        game->adverts->LoadRewarded(unit, [this](std::unique_ptr<FullScreenAd> ad, const std::string& error) {
            // Replaces the advert held so far, even one on screen; on failure it is null and the
            // error is noted instead.
            video = std::move(ad);
            if (!video) return heard.push_back(error);
            video->onClosed = [this] { heard.emplace_back("closed"); };
        });
        game.Step();
    }

    void WatchAndClose(double seconds) {
        LoadVideo("unit");
        video->Show([this] { heard.emplace_back("reward"); });
        game.Wait(seconds);
        game->overlay.fullScreenCard->close();
        // A reward that came after the closing would still be heard in this time.
        game.Wait(10);
    }

    BareGame game;
    std::unique_ptr<FullScreenAd> video;
    std::vector<std::string> heard;
};

TEST_F(HouseAdvert, AVideoRewardsOnceAndOnlyWhenWatchedToItsEnd) {
    // The game's time stands still, so the video has to run on a time of its own. 4.9 s are too
    // short for the reward; 8 s bring exactly one, ahead of the closing.
    Clock::Get().timeScale = 0;
    WatchAndClose(4.9);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("closed"));
    WatchAndClose(8);
    EXPECT_THAT(heard, ElementsAre("reward", "closed"));
    EXPECT_FALSE(video->CanShow());
}

TEST_F(HouseAdvert, AnAdvertReplacedWhileOnScreenStillReportsItsClosing) {
    LoadVideo("unit");
    video->Show({});
    LoadVideo("unit");
    // The new advert has to wait while the old one is on screen. The closing heard below is the
    // old one's, though `video` no longer owns it.
    EXPECT_FALSE(video->CanShow());

    game->overlay.fullScreenCard->close();
    game.Step();
    EXPECT_THAT(heard, ElementsAre("closed"));
    EXPECT_TRUE(video->CanShow());
}

TEST_F(HouseAdvert, ABannerIsOnScreenWhileLoadedAndNotHidden) {
    const auto& onScreen = game->overlay.banners;
    auto banner = game->adverts->CreateBanner("unit", BannerSize::FullWidth, BannerPosition::Bottom);
    banner->Load();
    // Hidden before the load is done, so the load must not bring it on screen.
    banner->Hide();
    game.Step();
    EXPECT_THAT(onScreen, IsEmpty());

    banner->Show();
    banner->Show();
    EXPECT_THAT(onScreen, SizeIs(1));

    banner->Load();
    // The banner goes away right after a load was asked for, and that load must not put it back.
    banner.reset();
    game.Step();
    EXPECT_THAT(onScreen, IsEmpty());
}

TEST_F(HouseAdvert, AnEmptyUnitFailsToLoad) {
    const auto banner = game->adverts->CreateBanner("", BannerSize::MediumRectangle, BannerPosition::Top);
    banner->onLoadFailed = [this](const std::string& error) { heard.push_back(error); };
    banner->Load();
    // This steps the game, so the banner's error has arrived too by the time `heard` is compared.
    LoadVideo("");
    banner->Show();

    EXPECT_THAT(heard, ElementsAre("the ad unit id is empty", "the ad unit id is empty"));
    EXPECT_THAT(game->overlay.banners, IsEmpty());
}

}  // namespace
}  // namespace hangars::platform

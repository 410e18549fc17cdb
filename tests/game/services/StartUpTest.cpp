/*
 * Drives the main menu's start-up on a clock that moves as the tests call Wait or Settle, so a
 * delayed step can be caught before and after it happens. The fake device is prepared before the
 * launch, because start-up draws on its settings and web answers. Results are read back from the
 * singletons, the saved preferences, the log and the device's requests.
 */
#include <gmock/gmock.h>

#include "engine/InputEvent.h"
#include "game/services/AdsExitUtil.h"
#include "game/services/AdsUtil.h"
#include "game/services/DontDestroy.h"
#include "game/services/GameUtil.h"
#include "game/services/MainController.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "support/BareGame.h"

namespace hangars {
namespace {

using ::testing::IsEmpty;
using ::testing::SizeIs;

void BuildMenu(Scene& scene) { scene.CreateRoot("MainController").Add<MainController>(); }

TEST(StartUp, SpreadsItsStepsOverTheFirstSeconds) {
    BareGame game;
    game.device.settings.remote["fly_home_inter"] = "3";
    game.Launch(BuildMenu);
    // No remote values are active this soon after the launch, so the caller's fallback of 5 comes
    // back.
    EXPECT_EQ(GameUtil::GetInstance().GetRemoteConfigValue("fly_home_inter", 5), 5);

    game.Wait(0.9);
    EXPECT_TRUE(game.HasLogged("-- fly_home_inter: 3"));
    EXPECT_EQ(GameUtil::GetInstance().GetRemoteConfigValue("fly_home_inter", 5), 3);
    // With values active, a missing key gives 0 to a caller asking for a number, whatever its
    // fallback, while a caller asking for text still gets its own.
    EXPECT_EQ(GameUtil::GetInstance().GetRemoteConfigValue("other", 5), 0);
    EXPECT_EQ(GameUtil::GetInstance().GetRemoteConfigValue("other", "x"), "x");
    EXPECT_THAT(game.device.requests, IsEmpty());

    game.Wait(5);
    EXPECT_THAT(game.device.requests, SizeIs(1));
    EXPECT_FALSE(AdsUtil::GetInstance().IsInterstitialCached());
    // The clock stands at 5.9 seconds before this wait and at 6.2 after it; the advert is cached
    // in between.
    game.Wait(0.3);
    EXPECT_TRUE(AdsUtil::GetInstance().IsInterstitialCached());

    game.Wait(10.2);
    const auto& banners = platform::Platform::Get().overlay.banners;
    EXPECT_THAT(banners, IsEmpty());
    AdsExitUtil::GetInstance().ShowBannerAds();
    EXPECT_THAT(banners, SizeIs(1)) << "The exit banner was waiting.";
}

TEST(StartUp, LeavingTheMenuDropsTheRemainingStepsAndTheReply) {
    BareGame game;
    game.device.web = [](const auto&) { return platform::HttpReply{200, R"({"vgu": 99})"}; };
    game.device.webDelay = 3;
    game.Launch(BuildMenu);
    // The test above sees no request at 0.9 seconds. With a delay of 3 the reply is therefore due
    // after 3.9 seconds, when the menu is already gone. Had it been handled, version 99 would have
    // brought up an update message.
    game.Wait(3);
    GameUtil::GetInstance().GoToGameBoardScene();
    game.Wait(20);
    EXPECT_THAT(game.device.requests, SizeIs(1));
    EXPECT_EQ(game.NativeMessage(), "");
    EXPECT_FALSE(AdsUtil::GetInstance().IsInterstitialCached());
}

TEST(StartUp, CountsStartsUpToALimit) {
    BareGame game;
    game.Launch(BuildMenu);
    game.Settle();
    EXPECT_EQ(PrefsUtil::GetInt(PrefsUtil::StartedTimes, 0), 1);

    // One below the limit: the first start reaches 99999 and the second must leave it there.
    PrefsUtil::SaveValue(PrefsUtil::StartedTimes, 99998);
    for (int start = 0; start < 2; ++start) {
        GameUtil::GetInstance().GoToMainMenuScene();
        game.Settle();
        EXPECT_EQ(PrefsUtil::GetInt(PrefsUtil::StartedTimes, 0), 99999);
    }
}

TEST(StartUp, AThrottledFetchActivatesNothing) {
    BareGame game;
    game.device.settings.remote["fly_home_inter"] = "3";
    game.device.fetchInfo = {platform::FetchInfo::Status::Failure,
                             platform::FetchInfo::FailureReason::Throttled, "", "noon"};
    game.Launch(BuildMenu);
    game.Wait(0.5);
    EXPECT_TRUE(game.HasLogged("-- Fetch throttled until noon"));
    EXPECT_EQ(GameUtil::GetInstance().GetRemoteConfigValue("fly_home_inter", "none"), "none");
}

TEST(StartUp, NotesWhenItWentToTheBackgroundAndLetsTheScreenSleepAtTheEnd) {
    BareGame game;
    game.Launch(BuildMenu);
    game.Wait(0.1);
    game.Use().Post({.type = InputEvent::Type::Background});
    game.Settle();
    EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::LeaveTime), "03/14/2026 09:05:07");

    EXPECT_TRUE(game.device.isScreenKeptAwake);
    game.Use().Quit();
    game.Wait(0.02);
    EXPECT_FALSE(game.device.isScreenKeptAwake);
}

TEST(DontDestroy, KeepsOnlyTheFirstObjectToWake) {
    BareGame game;
    game.Launch([](Scene& scene) {
        for (const char* name : {"First", "Second"}) scene.CreateRoot(name).Add<DontDestroy>();
    });
    // Taken before the scene change, so that the last check tells whether this very object
    // outlived it, not just one of the same kind.
    const Ref<GameObject> first = Scene::Get().Find("First");
    GameUtil::GetInstance().GoToMainMenuScene();
    game.Settle();
    ASSERT_THAT(Scene::Get().FindAll<DontDestroy>(), SizeIs(1));
    EXPECT_NE(first.Get(), nullptr);
}

}  // namespace
}  // namespace hangars

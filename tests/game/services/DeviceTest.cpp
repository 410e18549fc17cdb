/*
 * Checks the services against differently equipped devices: with no Android plug-in, with one that
 * answers, and with one that fails, as well as language and sound settings across restarts. A test
 * sets fields of the fake device, launches so that the services start on it, and compares their
 * answers, the recorded plug-in calls or the sounds played. Several tests launch twice, because
 * what the first start saves decides how the second behaves.
 */
#include <gmock/gmock.h>

#include "engine/sound/AudioSource.h"
#include "engine/sound/SilentSound.h"
#include "game/services/AndroidCommonPlugins.h"
#include "game/services/AudioUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "platform/Platform.h"
#include "support/BareGame.h"
#include "support/Driver.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using ::testing::ElementsAre;

TEST(WebOnTheDevice, ASettleWaitsForARequestsReply) {
    Driver game;
    // Settles once with nothing on the way, so that the later settle has to notice the new request
    // by itself and wait out its delay of 1.
    game.Settle();
    game.device.web = [](const platform::HttpRequest&) {
        return platform::HttpReply{.status = 200, .body = "late"};
    };
    game.device.webDelay = 1;
    // The reply callback writes here by reference, so the string must live until the settle below
    // has delivered the reply.
    std::string body;
    platform::Platform::Get().Send({.url = "https://example.org/slow"},
                                   [&body](platform::HttpReply reply) { body = reply.body; });
    game.Settle();
    EXPECT_EQ(body, "late");
}

TEST(AndroidBridge, GivesNeutralAnswersOnADesktop) {
    BareGame game;
    game.Launch();
    EXPECT_EQ(GameUtil::GetInstance().GetCountryCode(), "");
    EXPECT_EQ(AndroidCommonPlugins::GetInstance().GetNetworkSignalStrength(), -1);
    EXPECT_TRUE(GameUtil::GetInstance().HasInternetConnection()) << "The plug-in is not asked.";
}

TEST(AndroidBridge, AsksForTheDeviceIdUntilItHasOne) {
    BareGame game;
    FakePlugin& plugin = game.device.plugin.emplace();
    game.Launch();
    // Starting the game calls the plug-in too; only calls made from here on are to be compared.
    plugin.calls.clear();

    // An empty answer is not remembered, so the next call asks again. The 64 characters are cut to
    // 40 and kept, which is why three requests for the id make only two plug-in calls.
    plugin.answers["getDeviceId"] = std::string();
    EXPECT_EQ(MyCommon::GetDeviceID(), "");
    plugin.answers["getDeviceId"] = std::string(64, 'f');
    EXPECT_EQ(MyCommon::GetDeviceID(), std::string(40, 'f'));
    EXPECT_EQ(MyCommon::GetDeviceID(), std::string(40, 'f'));
    AndroidCommonPlugins::GetInstance().Vibrate(200);
    EXPECT_THAT(plugin.calls,
                ElementsAre("getDeviceId(activity)", "getDeviceId(activity)", "vibrate(activity, 200)"));
}

TEST(AndroidBridge, OnlyAWirelessNetworkIsCheckedForTheInternet) {
    BareGame game;
    game.device.plugin.emplace().answers["haveInternetConnection"] = false;
    game.Launch();
    EXPECT_FALSE(GameUtil::GetInstance().HasInternetConnection());
    // The plug-in would still answer false. On carrier data it is not consulted, and the
    // connection is taken as present.
    game.device.reachability = platform::Reachability::CarrierData;
    EXPECT_TRUE(GameUtil::GetInstance().HasInternetConnection());
}

TEST(AndroidBridge, IsNotBoundAgainAfterAFailure) {
    BareGame game;
    game.device.plugin.emplace();
    game.Launch();  // Saves the language, so that the next start leaves the bridge to this test.
    game.device.plugin->hasActivity = false;
    game.Launch();

    EXPECT_THROW(AndroidCommonPlugins::GetInstance(), std::runtime_error);
    // The activity is back, yet the instance left by the failed start is used as it is: it no
    // longer throws, and the country code stays empty.
    game.device.plugin->hasActivity = true;
    EXPECT_EQ(AndroidCommonPlugins::GetInstance().GetCountryCode(), "");
    EXPECT_EQ(AndroidCommonPlugins::GetInstance().GetLanguage(), "en-US") << "This one needs no activity.";
}

TEST(Language, StartsAsTheDevicesAndThenFollowsThePlayer) {
    const std::pair<std::string, std::string> cases[] = {
        {"zh-TW", "ZH-HK"}, {"ZH-cn", "ZH-CN"}, {"fr-FR", "EN-US"}};
    for (const auto& [tag, language] : cases) {
        BareGame game;
        game.device.plugin.emplace().answers["getLanguage"] = tag;
        game.Launch();
        // Without the plug-in, the second start can take the language only from what the first one
        // saved.
        game.device.plugin.reset();
        game.Launch();
        EXPECT_EQ(ui::Localization::Get().Language(), language);

        ui::Localization::Get().SetLanguage("ZH-CN");
        game.Launch();
        EXPECT_EQ(ui::Localization::Get().Language(), "ZH-CN");
    }
}

TEST(Audio, MutingSilencesEffectsAndMusicAlsoAfterARestart) {
    BareGame game;
    for (const bool isMute : {false, true}) {
        game.Launch();
        AudioUtil::GetInstance().SetMute(isMute);
        // Makes the mute setting come from the save. The play counts start again as well: the
        // muted round expects 0 after the audible one reached 1.
        game.Launch();
        const AudioUtil& audio = AudioUtil::GetInstance();
        auto& music = Scene::Get().CreateRoot("Music").Add<AudioSource>();
        music.clip = "Audio/Music";
        music.loop = true;

        audio.PlayButtonClickedSound();
        audio.PlayEggCrackSound();
        audio.PlaySoundEffect("Won");
        audio.PlaySoundEffect("");
        audio.ContinueBackgroundMusic(&music);
        // Continuing music that already plays must not start it again, so its count stays at 1.
        audio.ContinueBackgroundMusic(&music);
        const auto& heard = dynamic_cast<const SilentSound&>(game.Use().Audio());
        for (const char* clip :
             {"Audio/ButtonClick", "Audio/Animation/EggCrack", "Audio/Won", "Audio/Music"}) {
            EXPECT_EQ(heard.TimesPlayed(clip), isMute ? 0 : 1) << clip;
        }

        // Holds in the muted round too: this call gets the music playing although the saved
        // setting is mute.
        audio.ChangeBackgroundMusicStatus(&music, true);
        EXPECT_TRUE(music.IsPlaying());
        audio.StopBackgroundMusic(&music);
        EXPECT_FALSE(music.IsPlaying());
    }
}

}  // namespace
}  // namespace hangars

/*
 * Drives an AudioSource through a real Engine and reads the results from the engine's SilentSound,
 * which counts plays and loops. The fixture sets one looping clip, each test calls the source, and
 * Run steps the engine where time has to pass. Errors arrive through the log callback.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Scene.h"
#include "engine/sound/AudioSource.h"
#include "engine/sound/SilentSound.h"

namespace hangars {
namespace {

constexpr char kMusic[] = "Audio/Music";

class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        source.clip = kMusic;
        source.loop = true;
    }

    void Run(double seconds) {
        constexpr double kFrame = 0.05;
        // Run(0.1) makes two steps, at 0 and at 0.05.
        for (double passed = 0; passed < seconds; passed += kFrame) engine.Step(kFrame);
    }

    // Members are built in this order: the log callback writes to errors, and sound and source
    // both need the engine to exist.
    int errors = 0;
    Engine engine{{.assetFolder = HANGARS_ASSETS,
                   .log = [this](LogLevel level, std::string_view) { errors += level == LogLevel::Error; }}};
    SilentSound& sound = dynamic_cast<SilentSound&>(engine.Audio());
    AudioSource& source = Scene::Get().CreateRoot("Music").Add<AudioSource>();
};

TEST_F(AudioSourceTest, PausedMusicGoesOnInsteadOfStartingAgain) {
    source.Play();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());

    source.Play();

    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(sound.TimesPlayed(kMusic), 1);
}

TEST_F(AudioSourceTest, MusicPlayedTwiceStillEndsWithItsObject) {
    source.Play();
    source.Play();
    ASSERT_TRUE(sound.IsLooping(kMusic));

    source.gameObject->Destroy();
    Run(0.1);

    EXPECT_FALSE(sound.IsLooping(kMusic));
}

// The second delay replaces the first: nothing has played after 0.5 s, though 0.2 s has passed,
// and 1.5 s brings one play, not two.
TEST_F(AudioSourceTest, ADelayedClipKeepsTheSourceBusyAndReplacesAnEarlierOne) {
    source.PlayDelayed(0.2F);
    source.PlayDelayed(1);
    Run(0.5);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_EQ(sound.TimesPlayed(kMusic), 0);

    Run(1);

    EXPECT_EQ(sound.TimesPlayed(kMusic), 1);
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnce) {
    source.clip = "Audio/Nothing";

    source.Play();
    source.Play();

    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(errors, 1);
}

}  // namespace
}  // namespace hangars

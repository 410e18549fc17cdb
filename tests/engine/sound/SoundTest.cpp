/*
 * Checks that a Sound tracks its voices alike whether it mixes to a device, has found none, or is
 * silent. The driver is chosen through the environment, then a MixerSound is built and opened, and
 * WaitForDevice tells whether a device came up. Voices returned by Play are the handles that later
 * calls use, even after their sound has ended.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "engine/sound/MixerSound.h"
#include "engine/sound/SilentSound.h"

namespace hangars {
namespace {

constexpr char kFolder[] = HANGARS_ASSETS "/sounds";
constexpr char kMusic[] = "Audio/Music";

// SDL's "dummy" driver mixes like a real device; a name that it does not know gives no device at all.
void UseAudioDriver(const char* name) { setenv("SDL_AUDIODRIVER", name, /*replace=*/1); }

void ExpectALoopToPauseResumeAndStop(Sound& sound) {
    const Voice first = sound.Play(kMusic, {.loop = true});
    EXPECT_TRUE(sound.IsPlaying(first));
    sound.SetPaused(first, true);
    EXPECT_FALSE(sound.IsPlaying(first));
    sound.SetPaused(first, false);
    EXPECT_TRUE(sound.IsPlaying(first));
    sound.Stop(first);

    // The ended voice has no hold over the one that takes its place.
    const Voice second = sound.Play(kMusic, {.loop = true});
    // Stopping the old handle a second time must not reach the new loop, even if both use the same
    // place in the mixer.
    sound.Stop(first);
    EXPECT_FALSE(sound.IsPlaying(first));
    EXPECT_TRUE(sound.IsPlaying(second));
}

TEST(Sound, LoopsBehaveAlikeWithADeviceWithoutOneAndInSilence) {
    // A std::string makes the comparison with "dummy" below compare text, not pointers.
    for (const std::string driver : {"dummy", "none"}) {
        SCOPED_TRACE(driver);
        UseAudioDriver(driver.c_str());
        MixerSound sound(kFolder);
        sound.Open();
        ASSERT_EQ(sound.WaitForDevice(), driver == "dummy");
        ExpectALoopToPauseResumeAndStop(sound);
    }
    SilentSound silent(kFolder);
    ExpectALoopToPauseResumeAndStop(silent);
}

TEST(Sound, MusicStartedBeforeTheDeviceIsOpenPlaysOnceItIs) {
    UseAudioDriver("dummy");
    MixerSound sound(kFolder);
    const Voice music = sound.Play(kMusic, {.loop = true});
    // Nothing has been opened yet, so there is no device to wait for, and the loop must be
    // remembered until Open.
    EXPECT_FALSE(sound.WaitForDevice());

    sound.Open();
    ASSERT_TRUE(sound.WaitForDevice());

    EXPECT_TRUE(sound.IsPlaying(music));
}

TEST(Sound, TheMusicThatStartsEndsTheMusicThatWasPlaying) {
    for (const std::string driver : {"dummy", "none"}) {
        SCOPED_TRACE(driver);
        UseAudioDriver(driver.c_str());
        MixerSound sound(kFolder);
        sound.Open();
        sound.WaitForDevice();
        const Voice first = sound.Play(kMusic, {.loop = true});
        sound.SetPaused(first, true);

        const Voice second = sound.Play(kMusic, {.loop = true});

        EXPECT_TRUE(sound.IsPlaying(second));
        // The first loop was paused, not stopped, when the second began. Resuming it must not
        // bring it back.
        sound.SetPaused(first, false);
        EXPECT_FALSE(sound.IsPlaying(first));
        sound.Stop(first);
        EXPECT_TRUE(sound.IsPlaying(second));
    }
}

// A folder is not a clip, and a missing sound folder has no clips instead of failing.
TEST(Sound, ClipsAreNamedByTheirPathWithoutTheEnding) {
    const SilentSound sound(kFolder);
    EXPECT_TRUE(sound.HasClip("Audio/Animation/EggCrack"));
    EXPECT_FALSE(sound.HasClip("Audio/Animation"));
    EXPECT_FALSE(SilentSound("/no/such/folder").HasClip(kMusic));
}

}  // namespace
}  // namespace hangars

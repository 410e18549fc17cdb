/*
 * Runs tweens on one object for measured stretches of game time and compares the values they reach
 * and the number of completions. The fixture's shared counter is raised by whichever tweens are
 * given it as their completion, which tells a tween that ended properly from one that was killed
 * or lost its target.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Tween.h"
#include "support/EngineDriver.h"

namespace hangars {
namespace {

class Tweening : public testing::Test {
protected:
    EngineDriver game;
    GameObject& object = Scene::Get().CreateRoot("object");
    int completions = 0;
    std::function<void()> count = [this] { ++completions; };
};

TEST_F(Tweening, StartsFromTheValueAtTheEndOfItsDelayAndLandsExactly) {
    tween::Rotate(object, 0.3F, 1).SetDelay(1).OnComplete(count);
    game.Wait(0.5);
    // Changed during the delay, this becomes the starting value. Half a second into the turn the
    // angle is halfway from 100.3 to 0.3, which is 50.3.
    object.localAngle = 100.3F;
    game.Wait(1);
    EXPECT_NEAR(object.localAngle, 50.3, 1e-3);
    game.Wait(0.5);
    EXPECT_EQ(object.localAngle, 0.3F);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, SwingsBackAndForthUntilRewound) {
    const Ref<Tween> swing = &tween::Rotate(object, 10, 1).SetLoops(Tween::kForever, LoopType::Yoyo);
    game.Wait(3.25);
    // Three swings of 1 s end at 10, and a quarter of the fourth brings it back to 7.5.
    EXPECT_NEAR(object.localAngle, 7.5, 1e-3);
    swing->Rewind();
    game.Wait(1);
    EXPECT_EQ(object.localAngle, 0);
}

TEST_F(Tweening, EndsWithoutCompletingWhenItsTargetIsGone) {
    const Ref<Tween> move = &tween::MoveLocal(object, {1, 0, 0}, 1).OnComplete(count);
    game.Wait(0.5);
    object.Destroy();
    game.Wait(1);
    EXPECT_FALSE(move);
    EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, ACompletionMayKillAndStartOthers) {
    tween::Rotate(object, 1, 1).SetId("batch").OnComplete([this] {
        Tweens::Get().Kill("batch");
        // Each new rotation replaces the one before it, so of the hundred only the last completes.
        for (int i = 0; i < 100; ++i) tween::Rotate(object, 2, 1).Replacing().OnComplete(count);
    });
    tween::Scale(object, {0, 0, 0}, 1).SetId("batch").OnComplete([] { FAIL() << "killed, yet completed"; });
    game.Wait(2);
    EXPECT_EQ(object.localAngle, 2);
    EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, AtTimeScaleZeroOnlyAnIndependentPerFrameTweenMoves) {
    Clock::Get().timeScale = 0;
    tween::To(object, object.localPosition.x, 1, 0.1F);
    // Applies to tweens made from here on, so the one for x still follows the time scale. The one
    // for z ignores it too, but no fixed steps run at scale zero.
    Tweens::Get().defaultIgnoresTimeScale = true;
    tween::To(object, object.localPosition.y, 1, 0.1F);
    tween::To(object, object.localPosition.z, 1, 0.1F).InFixedSteps();
    game.Wait(1);
    EXPECT_EQ(object.localPosition, Vec3(0, 1, 0));

    Clock::Get().timeScale = 1;
    game.Wait(0.1);
    EXPECT_EQ(object.localPosition, Vec3(1, 1, 1));
}

}  // namespace
}  // namespace hangars

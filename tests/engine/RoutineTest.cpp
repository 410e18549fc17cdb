/*
 * Drives routines and delayed calls frame by frame and compares the trace they leave with the
 * steps expected. The fixture's routines write to the shared trace before and after their waits,
 * so a missing entry shows where a routine ended. Time passes only when the driver steps, which
 * makes each outcome depend on frames and not on the machine's speed.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Probe.h"
#include "support/EngineDriver.h"

namespace hangars {
namespace {

class Routines : public testing::Test {
protected:
    Routine Note(std::string text, Wait wait) {
        trace.push_back(text + " begins");
        co_await wait;
        trace.push_back(text + " ends");
    }

    Routine DoMidway(std::function<void()> action) {
        co_await NextFrame();
        action();
        trace.push_back("up to the next wait");
        co_await NextFrame();
        trace.push_back("beyond it");
    }

    Routine Around(Routine inner) {
        co_await std::move(inner);
        trace.push_back("outer ends");
    }

    Trace trace;
    EngineDriver game;
    Component& owner = Scene::Get().CreateRoot("owner").Add<Component>();
};

TEST_F(Routines, RunUpToTheirFirstWaitAtOnceAndResumeOnTheFrameThatIsDue) {
    owner.StartRoutine(Around(Note("inner", Seconds(0.1F))));
    // The driver runs 60 frames to the second, so five frames reach about 0.083 s and the sixth
    // reaches the 0.1 s that the inner routine waits for.
    for (int frame = 0; frame < 5; ++frame) game.Step();
    EXPECT_EQ(trace, Trace{"inner begins"});
    game.Step();
    EXPECT_EQ(trace, (Trace{"inner begins", "inner ends", "outer ends"}));
}

TEST_F(Routines, EndAtTheirNextWaitWhenTheyStopThemselves) {
    const std::function<void(Component&)> waysToStop[] = {
        [](Component& self) { self.StopRoutine("named"); },
        [](Component& self) { self.gameObject->SetActive(false); },
        [](Component& self) { self.gameObject->Parent()->Destroy(); },
        [](Component& self) {
            self.gameObject->SetActive(false);
            self.gameObject->SetActive(true);
        },
    };
    for (const auto& stop : waysToStop) {
        auto& self = Scene::Get().CreateRoot("parent").CreateChild("self").Add<Component>();
        // The outer routine waits for the one that stops itself, so "outer ends" would show in the
        // trace if the stop let it go on.
        self.StartRoutine(Around(DoMidway([&] { stop(self); })), "named");
        game.Wait(1);
        // Emptying the trace here gives the next way of stopping a fresh start.
        EXPECT_EQ(std::exchange(trace, {}), Trace{"up to the next wait"});
    }
}

TEST_F(Routines, OnlyRealWaitsPassAtTimeScaleZero) {
    Clock::Get().timeScale = 0;
    owner.StartRoutine(Note("scaled", Seconds(0.1F)));
    owner.StartRoutine(Note("real", RealSeconds(0.1F)));
    game.Wait(1);
    EXPECT_EQ(trace, (Trace{"scaled begins", "real begins", "real ends"}));
}

TEST_F(Routines, DelayedCallsSurviveASwitchOffButNotCancellingOrDestruction) {
    owner.Invoke("kept", 1, [this] { trace.push_back("kept"); });
    owner.Invoke("cancelled", 1, [this] { trace.push_back("cancelled"); });
    owner.Invoke("late", 3, [this] { trace.push_back("late"); });
    owner.gameObject->SetActive(false);
    // Its owner is switched off, so the routine does not even reach its first step: "off begins"
    // is absent from the trace at the end.
    owner.StartRoutine(Note("off", NextFrame()));
    owner.CancelInvoke("cancelled");
    game.Wait(2);
    EXPECT_FALSE(owner.IsInvoking("kept"));
    EXPECT_TRUE(owner.IsInvoking("late"));

    // About 2 s have passed and "late" is due at 3 s, so the second wait runs past its time with
    // the owner gone.
    owner.gameObject->Destroy();
    game.Wait(2);
    EXPECT_EQ(trace, Trace{"kept"});
}

}  // namespace
}  // namespace hangars

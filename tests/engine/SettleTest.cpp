/*
 * Checks when the driver regards a game as settled, meaning that no routine, delayed call, finite
 * tween or scene load is left to wait for. Settle runs frames until that has held for several in a
 * row or its time limit is reached, and Pending names what is outstanding in the words used when
 * it fails. The fixture gives each test one panel and an owner for its calls.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Tween.h"
#include "support/EngineDriver.h"

namespace hangars {
namespace {

class Settling : public testing::Test {
protected:
    static Routine Pause(float seconds) { co_await Seconds(seconds); }

    EngineDriver game;
    GameObject& panel = Scene::Get().CreateRoot("Panel");
    Component& owner = panel.Add<Component>();
};

TEST_F(Settling, WaitsForTheLastRoutineDelayedCallAndTweenAndWhatTheySetOff) {
    std::string done;
    owner.StartRoutine(Pause(0.5F), "Pause");
    // Each step exists only once the one before it has ended: the call at 1 s, the tween until
    // about 3 s, the last call half a second later. Settling must therefore keep looking for new
    // work and not just wait for what was pending at the start.
    owner.Invoke("Later", 1, [&] {
        tween::MoveLocal(panel, {10, 0, 0}, 2).OnComplete([&] {
            owner.Invoke("Last", 0.5F, [&] { done = "all"; });
        });
    });
    EXPECT_EQ(game.Use().Pending(),
              (std::vector<std::string>{"routine \"Pause\" of Component on Panel",
                                        "delayed call \"Later\" of Component on Panel"}));

    game.Settle();
    EXPECT_EQ(done, "all");
    EXPECT_EQ(panel.localPosition.x, 10);
    EXPECT_TRUE(game.Use().Pending().empty());
}

// Sets off a call that is due in the next frame on every other frame, so that every second frame is quiet.
struct Blinker : Component {
    int frames = 0;
    int blips = 0;
    void Update() override {
        // The count is raised before it is compared with 40, so calls are made in the frames
        // counted 0, 2, 4 and so on to 38, which makes 20. Stopping at the first quiet frame would
        // give fewer.
        if (frames++ % 2 == 0 && frames < 40) Invoke("Blip", 0.001F, [this] { ++blips; });
    }
};

TEST_F(Settling, NeedsItsQuietFramesInARow) {
    Blinker& blinker = panel.Add<Blinker>();
    game.Step();
    game.Settle();
    EXPECT_EQ(blinker.blips, 20);
}

// What the new scene's components set off when they start.
struct Opening : Component {
    std::string* done = nullptr;
    void Start() override {
        Invoke("Opened", 0.5F, [this] { *done = "opened"; });
    }
};

TEST_F(Settling, WaitsForARequestedSceneAndWhatItsFirstFrameSetsOff) {
    std::string done;
    Scene::Get().Register("next",
                          [&](Scene& scene) { scene.CreateRoot("Page").Add<Opening>().done = &done; });
    const std::vector<std::string> loading = {"the scene's load"};

    // A load is on its way from when it is asked for until the new scene's first frame has run.
    Scene::Get().Load("next");
    EXPECT_EQ(game.Use().Pending(), loading);
    game.Step();
    EXPECT_EQ(game.Use().Pending(), loading);
    game.Step();
    EXPECT_EQ(done, "");
    // The new page has started and its delayed call has taken the load's place in the list.
    EXPECT_THAT(game.Use().Pending(), testing::ElementsAre(testing::HasSubstr("\"Opened\"")));

    // This load destroys the first page together with its delayed call, so it is the second page
    // that sets the text.
    Scene::Get().Load("next");
    game.Settle();
    EXPECT_EQ(done, "opened");
}

TEST_F(Settling, LeavesOutWhatLoopsForeverAndWhatTheDriverCountsAsStanding) {
    tween::Rotate(panel, 360, 1).SetLoops(Tween::kForever);
    // Matched against part of the description, so the quotes keep it to this exact name.
    game.standing = {"\"Pulse\""};
    std::function<void()> pulse = [&] { owner.Invoke("Pulse", 0.3F, pulse); };
    pulse();
    game.Settle(/*mostSeconds=*/1);
    // Pending still lists the standing call, which only Settle passes over. The endless rotation
    // is not listed at all.
    EXPECT_EQ(game.Use().Pending(), std::vector<std::string>{"delayed call \"Pulse\" of Component on Panel"});
}

TEST_F(Settling, FailsWithinItsLimitNamingWhatIsStillPending) {
    std::function<void()> pulse = [&] { owner.Invoke("Pulse", 0.3F, pulse); };
    pulse();
    // Its delay of 5 s outlasts the limit of 2 s, so it is still waiting when the driver gives up.
    tween::Scale(panel, {2, 2, 1}, 0.3F).SetDelay(5).SetId("Grow");
    try {
        game.Settle(/*mostSeconds=*/2);
        FAIL() << "a pulse that restarts itself never settles";
    } catch (const DriverError& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr("not settled after 2 s, still pending:\n"
                                                     "  delayed call \"Pulse\" of Component on Panel\n"
                                                     "  tween \"Grow\" on Panel"));
    }
}

}  // namespace
}  // namespace hangars

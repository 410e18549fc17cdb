/*
 * Checks how a scene is built, woken, changed and torn down, and how the clock, events and
 * engine-wide services behave around it. Most tests create a driver, load or build objects, step
 * frames and then read a trace, the driver's log or a counter. The driver must exist before the
 * scene or clock is used, since those are reached through the engine it sets up. A trace that
 * probes write to is declared before the driver, so that it is destroyed after it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Probe.h"
#include "engine/Random.h"
#include "engine/Required.h"
#include "engine/Service.h"
#include "support/EngineDriver.h"

namespace hangars {
namespace {

struct Counter : Component {
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }

    int updates = 0;
    int fixedUpdates = 0;
};

TEST(Scene, IsBuiltWholeBeforeAnythingWakesAndStartsInOrder) {
    Trace trace;
    EngineDriver game;
    game.Load([&trace](Scene& scene) {
        GameObject& page = scene.CreateRoot("page");
        page.Add<Probe>(trace);
        page.CreateChild("label").Add<Probe>(trace);
        GameObject& dialog = page.CreateChild("dialog");
        dialog.Add<Probe>(trace);
        dialog.SetActive(false);
        trace.push_back("built");
    });
    // Awake and OnEnable run together for one object before the next object has its turn, while
    // Start waits until all the active ones are awake. The dialog is switched off and leaves no
    // entry.
    EXPECT_EQ(std::exchange(trace, {}), (Trace{"built", "page.Awake", "page.OnEnable", "label.Awake",
                                               "label.OnEnable", "page.Start", "label.Start"}));

    GameObject& dialog = *game.Find("page").FindChild("dialog");
    dialog.SetActive(true);
    // Switched off again before a frame has run, the dialog has woken but not started. Awake is
    // not repeated when it is switched on later, and Start comes in the first frame that finds it
    // active.
    dialog.SetActive(false);
    game.Step();
    dialog.SetActive(true);
    game.Step();
    EXPECT_EQ(trace, (Trace{"dialog.Awake", "dialog.OnEnable", "dialog.OnDisable", "dialog.OnEnable",
                            "dialog.Start"}));
}

// Shows a label and may follow a target.
struct Caption : Component {
    // The owner and the name given here make up the log line, as in "Caption on page/dialog was
    // built without its label".
    Required<GameObject> label{this, "label"};
    GameObject* target = nullptr;
};

TEST(Scene, AnAssemblyThatLeavesARequiredReferenceUnsetLogsItBeforeAnythingWakes) {
    EngineDriver game;
    game.ExpectError("was built without");
    game.Load([&game](Scene& scene) {
        GameObject& page = scene.CreateRoot("page");
        page.Add<Caption>().label = &page;
        GameObject& dialog = page.CreateChild("dialog");
        dialog.Add<Caption>();  // Switched off, so it would wake only later.
        dialog.SetActive(false);
        // Assigning null counts the same as not assigning at all.
        page.CreateChild("cleared").Add<Caption>().label = nullptr;
        // Nothing is checked while the scene is still being built, so references may be set in
        // whatever order suits the assembly.
        EXPECT_FALSE(game.HasLogged("was built without"));
    });
    const auto errors = std::count_if(game.log.begin(), game.log.end(), [](const std::string& line) {
        return line.find("was built without") != std::string::npos;
    });
    // Of the three captions, only the one on the page itself has its label.
    EXPECT_EQ(errors, 2);
    EXPECT_TRUE(game.HasLogged("Caption on page/dialog was built without its label"));
    EXPECT_TRUE(game.HasLogged("Caption on page/cleared was built without its label"));

    // A template is checked when it has been instantiated, and a component added later is not.
    const Template unwired = [](GameObject& parent) -> GameObject& {
        GameObject& row = parent.CreateChild("row");
        row.Add<Caption>();
        return row;
    };
    Scene::Get().Instantiate(unwired, game.Find("page"));
    EXPECT_TRUE(game.HasLogged("Caption on page/row was built without its label"));
    game.Find("page").CreateChild("late").Add<Caption>();
    EXPECT_FALSE(game.HasLogged("page/late"));
}

// Every required reference is checked, whichever was declared first, and also those of a struct it holds.
struct Gauge : Component {
    struct Face : RequiredGroup {
        using RequiredGroup::RequiredGroup;
        Required<GameObject> dial{this, "dial"};
    };
    Required<GameObject> needle{this, "needle"};
    // The group's name goes in front of its members' names, so the dial is reported as
    // "face.dial".
    Face face{this, "face"};
    Required<GameObject> caption{this, "caption"};
};

TEST(Scene, EachRequiredReferenceOfAComponentIsCheckedOnItsOwn) {
    EngineDriver game;
    game.ExpectError("was built without");
    game.Load([](Scene& scene) {
        GameObject& panel = scene.CreateRoot("panel");
        // Each gauge leaves out a different reference: the first its needle, the middle one its
        // dial, the last its caption. One that is set must neither hide nor cause a report about
        // another.
        Gauge& first = panel.CreateChild("first").Add<Gauge>();
        first.face.dial = &panel;
        first.caption = &panel;
        Gauge& middle = panel.CreateChild("middle").Add<Gauge>();
        middle.needle = &panel;
        middle.caption = &panel;
        Gauge& last = panel.CreateChild("last").Add<Gauge>();
        last.needle = &panel;
        last.face.dial = &panel;
    });
    EXPECT_TRUE(game.HasLogged("Gauge on panel/first was built without its needle"));
    EXPECT_TRUE(game.HasLogged("Gauge on panel/middle was built without its face.dial"));
    EXPECT_TRUE(game.HasLogged("Gauge on panel/last was built without its caption"));
    EXPECT_FALSE(game.HasLogged("panel/first was built without its face.dial"));
    EXPECT_FALSE(game.HasLogged("panel/last was built without its needle"));
}

TEST(Scene, ALoadFromInsideACallbackWaitsForTheEndOfTheFrameAndSparesWhatIsKept) {
    Trace trace;
    EngineDriver game;
    Scene& scene = Scene::Get();
    scene.Register("next", [&trace](Scene& next) { next.CreateRoot("new").Add<Probe>(trace); });
    const Ref<Probe> old = &scene.CreateRoot("old").Add<Probe>(trace);
    // It starts as a child of an object that the load destroys, so keeping it must also save it
    // from its parent's end.
    const Ref<GameObject> kept = &old->gameObject->CreateChild("kept");
    kept->KeepAcrossScenes();
    game.Step();
    // Drops the old probe's waking and starting, leaving only what the change of scene causes.
    trace.clear();

    old->Invoke("leave", 0, [&] {
        scene.Load("next");
        // The name is read after the load was asked for, which works only because the old scene
        // stays alive until the frame ends.
        trace.push_back(old->gameObject->name + " lives");
    });
    // Due six frames from now, while its owner is destroyed at the end of the next one.
    old->Invoke("too late", 0.1F, [&trace] { trace.push_back("too late"); });
    game.Step();
    // The old scene is gone by now, but the change counts as under way until the new scene's first
    // frame has run.
    EXPECT_TRUE(scene.IsChanging());
    game.Wait(1);

    EXPECT_EQ(trace, (Trace{"old lives", "old.OnDisable", "old.OnDestroy", "new.Awake", "new.OnEnable",
                            "new.Start"}));
    EXPECT_FALSE(old);
    EXPECT_EQ(scene.Find("kept"), kept.Get());
    EXPECT_FALSE(scene.IsChanging());
}

TEST(Scene, ASubscriptionEndsWithItsOwnerEvenDuringTheEvent) {
    Event<int> event;
    Object first;
    auto second = std::make_unique<Object>();
    int sum = 0;
    // The first handler destroys the owner of the second while the event is being raised. The
    // second must then be skipped in that same raise, which leaves the sum at 0 and not 1.
    event.Subscribe(first, [&](int) { second.reset(); });
    event.Subscribe(*second, [&sum](int value) { sum += value; });
    event.Raise(1);
    EXPECT_EQ(sum, 0);
}

TEST(Scene, AnObjectKeepsItsPlaceInTheWorldUnderATurnedAndScaledParent) {
    EngineDriver game;
    GameObject& board = Scene::Get().CreateRoot("board");
    board.localPosition = {1, 0, 0};
    board.localScale = {2, 2, 1};
    board.localAngle = 90;
    GameObject& plane = Scene::Get().CreateRoot("plane");
    plane.localPosition = {1, 4, -8};

    // The plane lies (0, 4) from the board. Turned back by 90 degrees that is (4, 0), and divided
    // by the scale of 2 it is (2, 0). Depth has a scale of 1 and stays at -8, and the angle
    // becomes 0 - 90.
    plane.SetParent(board, /*keepWorldPlacement=*/true);

    EXPECT_NEAR(Length(plane.localPosition - Vec3(2, 0, -8)), 0, 1e-5);
    EXPECT_NEAR(Length(plane.Position() - Vec3(1, 4, -8)), 0, 1e-5);
    EXPECT_EQ(plane.localAngle, -90);
}

TEST(Clock, AtTimeScaleZeroOnlyUpdateRunsAndALongFrameIsClamped) {
    EngineDriver game;
    const auto& counter = Scene::Get().CreateRoot("counter").Add<Counter>();
    game.Wait(1);
    // One second is 60 frames of Update but 50 fixed steps, as the two run at their own rates.
    EXPECT_EQ(counter.updates, 60);
    EXPECT_EQ(counter.fixedUpdates, 50);

    Clock::Get().timeScale = 0;
    game.Wait(1);
    EXPECT_EQ(counter.updates, 120);
    EXPECT_EQ(counter.fixedUpdates, 50);
    EXPECT_EQ(Clock::Get().deltaTime, 0);

    Clock::Get().timeScale = 1;
    const double date = Clock::Get().utcSeconds;
    // A single frame that claims to last an hour. The game's time step is cut to the longest frame
    // allowed, while the date moves on by the full 3600 s.
    game.StepAlone(3600);
    EXPECT_EQ(Clock::Get().deltaTime, Clock::kLongestFrame);
    EXPECT_EQ(Clock::Get().utcSeconds, date + 3600);
}

TEST(Engine, SeveralShareAProcessAndNothingElse) {
    EngineDriver first({.seed = 7});
    Service<Trace>().push_back("first");
    const std::uint64_t bits = Random::Get().Bits();
    first.Wait(1);

    // Creating a driver also makes its engine the current one, so the calls that follow reach the
    // second engine. It starts with an empty service, the same random sequence for the same seed,
    // and frame 0 although the first has run for a second.
    EngineDriver second({.seed = 7});
    EXPECT_TRUE(Service<Trace>().empty());
    EXPECT_EQ(Random::Get().Bits(), bits);
    EXPECT_EQ(Clock::Get().frame, 0);

    // Switches back to the first engine, whose service still holds what was put there.
    first.Use();
    EXPECT_EQ(Service<Trace>(), Trace{"first"});
}

TEST(Engine, AMissingAssetIsLoggedOnceAndFailsADrivenGame) {
    EngineDriver game;
    LogMissing("picture", "nothing");
    // An error in the log makes the driver's next step throw. The second report of the same asset
    // is not logged again, so the step after it passes.
    EXPECT_THROW(game.Step(), DriverError);
    LogMissing("picture", "nothing");
    EXPECT_NO_THROW(game.Step());
}

}  // namespace
}  // namespace hangars

/*
 * Sends taps, drags and fingers to a simulated screen and checks what is hit, what counts as a
 * click and how a camera maps points. Box makes objects with a collider and a Probe that writes to
 * the shared trace, which WasClicked reads. NameAt measures in design units from the middle of the
 * screen.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/Probe.h"
#include "engine/Renderer.h"
#include "support/EngineDriver.h"

namespace hangars {
namespace {

struct List : Component {
    // Returning true takes the drag for the list.
    bool OnDrag(Vec2 movement) override {
        dragged += movement;
        return true;
    }

    Vec2 dragged{0, 0};
};

// On a screen of 1280 x 2560, where a design unit is two pixels.
class Pointing : public testing::Test {
protected:
    static constexpr Vec2 kMiddle{640, 1280};

    GameObject& Box(GameObject& parent, std::string name, Vec2 at = {0, 0}) {
        GameObject& box = parent.CreateChild(std::move(name), at);
        box.Add<Collider2D>(Vec2(100, 100));
        box.Add<Probe>(trace);
        return box;
    }

    std::string NameAt(Vec2 design) {
        const GameObject* hit = Pointer::ObjectAt(kMiddle + design * 2.F);
        return hit ? hit->name : "";
    }

    // Exactly one: a second click would fail as well.
    bool WasClicked() { return std::count(trace.begin(), trace.end(), "button.OnClick") == 1; }

    Trace trace;
    EngineDriver game{{.width = 1280, .height = 2560}};
    // Members are built in order, so game exists before the scene is asked for a screen.
    GameObject& screen = Scene::Get().CreateScreen("screen");
};

TEST_F(Pointing, HitsWhatIsDrawnOnTop) {
    GameObject& first = Box(screen, "first");
    GameObject& second = Box(screen, "second");
    // A box reaches 50 units from its centre, so 49 hits and 51 misses. At equal depth the later
    // box is on top.
    EXPECT_EQ(NameAt({49, 0}), "second");
    EXPECT_EQ(NameAt({51, 0}), "");
    // Each step overrules the one before: a lower z beats creation order, depth beats z, and the
    // camera's depth beats the object's, even at -1.
    first.localPosition.z = -1;
    EXPECT_EQ(NameAt({0, 0}), "first");
    second.depth = 1;
    EXPECT_EQ(NameAt({0, 0}), "second");
    Box(Scene::Get().CreateScreen("overlay", /*cameraDepth=*/1), "cover").depth = -1;
    EXPECT_EQ(NameAt({0, 0}), "cover");
}

TEST_F(Pointing, DoesNotReachWhatIsCoveredOrClipped) {
    GameObject& window = screen.CreateChild("window");
    window.Add<DrawGroup>().clip = Rect::Around({0, 0}, {200, 200});
    // The button reaches from 70 to 170 and the clip ends at 100, so 90 hits while 110 is on the
    // button but cut off.
    Box(window, "button", {0, 120});
    EXPECT_EQ(NameAt({0, 90}), "button");
    EXPECT_EQ(NameAt({0, 110}), "");
    EXPECT_THROW(game.Tap("button"), DriverError);

    game.Find("button").localPosition.y = 0;
    Box(screen, "cover");
    EXPECT_THROW(game.Tap("button"), DriverError);
    game.Find("cover").SetActive(false);
    game.Tap("button");
    EXPECT_TRUE(WasClicked());
}

TEST_F(Pointing, ADragThatAListTakesIsNoClick) {
    const auto& list = screen.CreateChild("list").Add<List>();
    Box(*list.gameObject, "button");
    game.Drag(kMiddle, kMiddle + Vec2(0, 64));
    // The movement comes in halves of the screen's height: 64 / 1280 = 0.05.
    EXPECT_NEAR(list.dragged.y, 64.0 / 1280, 1e-5);
    EXPECT_FALSE(WasClicked());

    // Eight pixels are too few for a drag. The trace still covers the first drag, so a count of
    // one belongs to this press alone.
    game.Drag(kMiddle, kMiddle + Vec2(0, 8));
    EXPECT_TRUE(WasClicked());
}

TEST_F(Pointing, ASecondFingerNeitherMovesThePointerNorClicks) {
    Box(screen, "button");
    // Finger 4 is down first and stays the primary one; finger 9 becomes the secondary, and its
    // release over the button must not click.
    game.Send({.type = InputEvent::Type::PointerDown, .position = {10, 10}, .finger = 4});
    game.Send({.type = InputEvent::Type::PointerDown, .position = {0, 0}, .finger = 9});
    game.Send({.type = InputEvent::Type::PointerUp, .position = kMiddle, .finger = 9});

    const Input& input = Input::Get();
    EXPECT_EQ(input.pointerPosition, Vec2(10, 10));
    EXPECT_TRUE(input.primary.held && input.secondary.released);
    ASSERT_EQ(input.touches.size(), 2U);
    // Finger 9 went from (0, 0) to the middle, so its movement equals kMiddle.
    EXPECT_EQ(input.touches[1].deltaPosition, kMiddle);
    EXPECT_FALSE(WasClicked());
}

TEST_F(Pointing, ACameraMapsItsViewportBothWays) {
    auto& camera = Scene::Get().CreateRoot("camera").Add<Camera>();
    camera.viewport = {0, 0.25F, 1, 0.5F};
    camera.orthographicSize = 0.5F;
    camera.gameObject->localPosition = {1, 0, -2};
    // The viewport covers pixels 640 to 1920 in height. The point is half a unit above the camera,
    // which is the orthographic size, so it lands on the upper edge.
    EXPECT_EQ(camera.WorldToScreen({1, 0.5F, 0}), Vec2(640, 1920));

    camera.isOrthographic = false;
    const Vec3 point{1.5F, -0.25F, 1};
    const Ray ray = camera.ScreenPointToRay(camera.WorldToScreen(point));
    // The ray, followed for the point's distance from its origin, has to arrive back at the point.
    EXPECT_NEAR(Length(ray.PointAt(Length(point - ray.origin)) - point), 0, 1e-4);
}

}  // namespace
}  // namespace hangars

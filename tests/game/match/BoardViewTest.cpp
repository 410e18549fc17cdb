/*
 * Feeds taps, pinches, drags and wheel turns to a running match and reads back where the camera
 * stands and how much it shows. OnScreen turns a board point into the screen point to touch, and
 * the gesture helpers post the input and let the game settle before a test looks at the camera.
 * Other tests follow the zoom through a turn and check which picture the board gets. The last one
 * drives a separate camera controller on the same match, with the match itself disabled.
 */
#include <gtest/gtest.h>

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/SpriteRenderer.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/GameCameraController.h"
#include "game/services/GameUtil.h"
#include "support/Driver.h"

namespace hangars {
namespace {

using Type = InputEvent::Type;

constexpr LocalSetup kTwoPeople{.red = Seat::Human, .blue = Seat::Human};

// The point passes through the board's transform and then the camera, so the result holds for the
// zoom, pan and turn of that moment. Tests that zoom or turn the board take it beforehand and
// reuse the same screen point.
Vec2 OnScreen(Driver& game, Vec2 boardPoint) {
    const GameBoardController& match = game.Match();
    return match.mainCamera->WorldToScreen(Vec3(match.gameBoard->LocalToWorld().Point(boardPoint), 0));
}

Vec2 CameraAt(Driver& game) { return game.Match().mainCamera->gameObject->localPosition; }

// framesApart is how many frames run between the first release and the second press. As many run
// again after the second tap, before the game settles.
void TapTwice(Driver& game, Vec2 screenPoint, int framesApart = 6) {
    for (int tap = 0; tap < 2; ++tap) {
        game.Use().Post({.type = Type::PointerDown, .position = screenPoint});
        game.Use().Post({.type = Type::PointerUp, .position = screenPoint});
        for (int frame = 0; frame < framesApart; ++frame) game.Step();
    }
    game.Settle();
}

// The fingers start 100 pixels apart and the right one moves, so a positive number opens the pinch
// and a negative one closes it. The steps in between keep the presses, the move and the first
// release in separate frames.
void Spread(Driver& game, float pixels) {
    const Vec2 left(300, 560);
    const Vec2 right(400, 560);
    game.Use().Post({.type = Type::PointerDown, .position = left, .finger = 0});
    game.Use().Post({.type = Type::PointerDown, .position = right, .finger = 1});
    game.Step();
    game.Use().Post({.type = Type::PointerMove, .position = right + Vec2(pixels, 0), .finger = 1});
    game.Step();
    game.Use().Post({.type = Type::PointerUp, .position = right + Vec2(pixels, 0), .finger = 1});
    game.Step();
    game.Use().Post({.type = Type::PointerUp, .position = left, .finger = 0});
    game.Settle();
}

TEST(BoardView, TheWholeBoardIsInViewOnEveryShapeOfScreen) {
    for (const Vec2 screen : {Vec2(640, 960), Vec2(720, 1280), Vec2(1080, 2340), Vec2(768, 1024)}) {
        SCOPED_TRACE(screen.y);
        Driver game({.setup = {.width = static_cast<int>(screen.x), .height = static_cast<int>(screen.y)}});
        game.StartLocal(kTwoPeople);

        const Rect view = game.Match().mainCamera->ScreenRect();
        // The board's corners lie 320 units from its centre on both axes. On screen it has to fill
        // the height of the view, stay square and sit in the middle of the screen's width.
        const Rect board = Rect::Between(OnScreen(game, {-320, -320}), OnScreen(game, {320, 320}));

        EXPECT_NEAR(board.y, view.y, 0.5F);
        EXPECT_NEAR(board.height, view.height, 0.5F);
        EXPECT_NEAR(board.width, board.height, 0.5F);
        EXPECT_NEAR(board.Centre().x, screen.x / 2, 0.5F);
    }
}

TEST(BoardView, TwoTapsWithinAQuarterSecondZoomInOnTheirCornerAndOutAgain) {
    Driver game({.setup = {.width = 1080, .height = 2340}});
    game.StartLocal(kTwoPeople);
    const Vec2 upperLeft = OnScreen(game, {-240, 240});

    // Sixteen frames between the taps are one too many and fifteen are just enough, so the two
    // calls hold the time limit from both sides.
    TapTwice(game, upperLeft, /*framesApart=*/16);
    EXPECT_EQ(game.Match().currentScale, 0);

    TapTwice(game, upperLeft, /*framesApart=*/15);
    EXPECT_EQ(game.Match().currentScale, 1);
    // The camera does not reach the tapped point at 240. Zoomed in, the view covers 160 units to
    // each side of the camera, so on a board that ends at 320 it has to stop at 160.
    EXPECT_LT(Length(CameraAt(game) - Vec2(-160, 160)), 1);

    TapTwice(game, upperLeft);
    EXPECT_EQ(game.Match().currentScale, 0);
    EXPECT_EQ(CameraAt(game), Vec2(0, 0));
}

TEST(BoardView, ADoubleTapOnATurnedBoardZoomsWhereTheFingerIs) {
    Driver game;
    game.StartLocal(kTwoPeople);
    const Vec2 finger = OnScreen(game, {-100, 50});
    // The finger's screen point was worked out before this turn. The camera must go to that place
    // as it is seen, (-100, 50), and not to the board point that the turn has brought under the
    // finger.
    game.Match().gameBoard->localAngle = 90;
    game.Match().isBoardRotated = true;

    TapTwice(game, finger);

    EXPECT_LT(Length(CameraAt(game) - Vec2(-100, 50)), 2);
}

TEST(BoardView, APinchSetsHowFarTheBoardPans) {
    Driver game;
    game.StartLocal(kTwoPeople);
    const GameBoardController& match = game.Match();
    game.Drag({320, 560}, {20, 560});
    // At full view the board has no room to pan, so the drag leaves the camera in the centre.
    EXPECT_EQ(CameraAt(game), Vec2(0, 0));

    Spread(game, 8.25F);
    game.Drag({320, 560}, {20, 560});
    EXPECT_EQ(match.currentPlayer->lastScale, 0.5F);
    // Half the zoom allows half the pan: the limit of 160 at full zoom becomes 80 here, and the
    // drag of 300 pixels runs into it.
    EXPECT_EQ(CameraAt(game), Vec2(80, 0));

    // Closing from 100 pixels to 40 is more than enough to reach the full view. The camera has to
    // come back to the centre with it, or the view would hang over the board's edge.
    Spread(game, -60);
    EXPECT_EQ(match.mainCamera->orthographicSize, match.camSizeX1);
    EXPECT_EQ(CameraAt(game), Vec2(0, 0));
    EXPECT_FALSE(match.invisibleBox->gameObject->ActiveSelf());
}

TEST(BoardView, TheMouseWheelZoomsAsAPinchDoes) {
    Driver game;
    game.StartLocal(kTwoPeople);
    const GameBoardController& match = game.Match();
    const Vec2 corner = OnScreen(game, {-200, 200});

    game.Scroll(corner, 1);
    game.Settle();
    const float oneNotch = match.mainCamera->orthographicSize;
    // One notch must land strictly between the two sizes, which shows that the wheel zooms by
    // degrees and does not switch like a double tap.
    EXPECT_LT(oneNotch, match.camSizeX1);
    EXPECT_GT(oneNotch, match.camSizeX2);
    EXPECT_GT(match.currentScale, 0);

    // Forty notches overshoot by far, so this and the turn back check that the zoom stops exactly
    // at its two limits.
    game.Scroll(corner, 40);
    game.Settle();
    EXPECT_EQ(match.mainCamera->orthographicSize, match.camSizeX2);
    EXPECT_EQ(match.currentScale, 1);
    EXPECT_FALSE(match.invisibleBox->gameObject->ActiveSelf());

    game.Scroll(corner, -40);
    game.Settle();
    EXPECT_EQ(match.mainCamera->orthographicSize, match.camSizeX1);
    EXPECT_EQ(CameraAt(game), Vec2(0, 0));

    // The double click still zooms in on its corner, and out again.
    TapTwice(game, corner);
    EXPECT_EQ(match.mainCamera->orthographicSize, match.camSizeX2);
    TapTwice(game, corner);
    EXPECT_EQ(match.mainCamera->orthographicSize, match.camSizeX1);
}

TEST(BoardView, TheBoardZoomsOutForAMoveAndForTheComputersTurn) {
    for (const int roll : {2, 1}) {
        Driver game;
        game.StartLocal({.red = Seat::Human, .blue = Seat::Computer});
        TapTwice(game, OnScreen(game, {-240, -240}));

        game.Roll(roll);
        // A 2 lets the plane take off to land 76, and the view zooms out for that move. A 1 moves
        // nothing: the plane stays on 77 in its hangar, and the turn that passes to the computer
        // brings the zoom out.
        if (roll == 2) game.MovePlane(0);

        EXPECT_EQ(game.Match().currentScale, 0);
        EXPECT_EQ(game.Lands(MyColour::RED)[0], roll == 2 ? 76 : 77);
    }
}

TEST(BoardView, TheDangerBoardShowsItsZoneOnlyWhenItIsOn) {
    struct Case {
        LocalSetup setup;
        std::string picture;
    };
    const Seat me = Seat::Human;
    for (const Case& each : {
             Case{{.red = me, .yellow = me, .blue = me, .board = 16}, "_Map/map_16"},
             Case{{.red = me, .yellow = me, .blue = me, .board = 16, .dangerZone = true}, "_Map/map_16_dz"},
             Case{{.red = me, .blue = me, .board = 16}, "_Map/map_16_rnb"},
             Case{{.yellow = me, .green = me, .board = 16, .dangerZone = true}, "_Map/map_16_yng_dz"},
         }) {
        Driver game;
        game.StartLocal(each.setup);
        // Red with blue alone gives the rnb picture, yellow with green the yng one, and three
        // seats the plain one. The danger zone adds dz to either kind.
        EXPECT_EQ(game.Match().imgMap->sprite, each.picture);

        game.Tap("BtnPause");
        game.Tap("BtnBackToMainMenu");
        game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
        // The same picture after continuing shows that the seats, the board and the danger zone
        // all come back from the save.
        game.ContinueLocal();
        EXPECT_EQ(game.Match().imgMap->sprite, each.picture) << "continued";
    }
}

TEST(GameCameraController, ZoomsAndPansWithinItsOwnSizesAndBounds) {
    Driver game;
    game.StartLocal(kTwoPeople);
    GameBoardController& match = game.Match();
    // The match answers the same gestures on the same camera. Left enabled, it would move the
    // camera along with the controller under test.
    match.SetEnabled(false);
    auto& camera = match.mainCamera->gameObject->Add<GameCameraController>();
    camera.gameController = &match;
    camera.mainCamera = match.mainCamera;
    camera.transBoard = match.gameBoard->FindChild("ImgBoard");
    camera.invisibleBox = match.invisibleBox;
    // The controller has sizes of its own, so the camera starts from its full view and not from
    // the one the match has set.
    match.mainCamera->orthographicSize = camera.camSizeX1;

    TapTwice(game, OnScreen(game, {300, 0}));
    EXPECT_EQ(match.mainCamera->orthographicSize, 0.485F);
    // The tap at 300 is held to 160, by the same edge rule as in the match.
    EXPECT_LT(Length(CameraAt(game) - Vec2(160, 0)), 0.1F);

    // This pinch closes from full zoom to half, and the camera is drawn in from 160 to the new
    // limit of 80 without a drag.
    Spread(game, -11.375F);
    EXPECT_EQ(camera.currentScale, 0.5F);
    EXPECT_EQ(CameraAt(game), Vec2(80, 0));

    camera.StartToZoomOut();
    game.Settle();
    EXPECT_EQ(match.mainCamera->orthographicSize, 0.97F);
}

}  // namespace
}  // namespace hangars

/*
 * Turns presses and pinches into zooming and panning of a camera over a board, using the gestures
 * of BoardView. While zooming is allowed, Update sends a double tap to a zoom and another press to
 * a drag, and brings the camera back within bounds after a pinch. Zooms run under one routine
 * name, so a new one stops the one before.
 */
#include "game/match/GameCameraController.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "game/match/GameBoardController.h"

namespace hangars {
namespace {

constexpr float kWholeBoardSize = 0.97F;
constexpr float kZoomSpeed = 3;
constexpr float kLeastPinchSize = 0.5F;
constexpr float kGreatestPinchSize = 1;

}  // namespace

// Component comes before BoardView in the list of bases, so it is already built when BoardView
// receives the reference.
GameCameraController::GameCameraController() : BoardView(static_cast<Component&>(*this)) {
    camSizeX1 = kWholeBoardSize;
    camSizeX2 = kWholeBoardSize / 2;
    doubleTapZoomSpeed = kZoomSpeed;
}

void GameCameraController::Update() {
    if (!canZoom) return;
    if (const Collider2D* colliderHit = ColliderPressed()) {
        if (CountTap()) {
            DoubleTapped(PointerOnBoard());
        } else {
            CheckGameObjectHit(*colliderHit->gameObject);
        }
    }
    if (Pinch(kLeastPinchSize, kGreatestPinchSize)) {
        AutoTranslateCamera();
        StartRoutine(isNotZoomingDelay());
    }
}

void GameCameraController::CheckGameObjectHit(const GameObject& objectHit) {
    if (objectHit.name == transBoard->name) StartRoutine(DragBoard());
}

void GameCameraController::DoubleTapped(Vec2 boardPoint) {
    // Without a game controller there is no game to have ended, and the zoom goes ahead.
    if (isDoubleTapping || (gameController && gameController->IsGameEnded())) return;

    const GameObject* rig = mainCamera->gameObject->Parent();
    const Vec2 target = rig ? Vec2(rig->WorldToLocal(Vec3(boardPoint, 0))) : boardPoint;
    StopRoutine(kZoomRoutine);
    // The target is bounded for scale 1, the scale being zoomed to, not for the current one.
    StartRoutine(ToggleZoom(WithinPanBounds(target, /*scale=*/1)), kZoomRoutine);
}

void GameCameraController::StartToZoomOut() {
    StopRoutine(kZoomRoutine);
    StartRoutine(ZoomOut(), kZoomRoutine);
}

// An axis that is within its bounds goes back to the middle.
void GameCameraController::AutoTranslateCamera() {
    const Vec2 position = CameraPosition();
    const Vec2 bounded = WithinPanBounds(position, currentScale);
    if (bounded == position) return;
    // If the bounds move x from 0.3 to 0.2 and leave y at 0.1, the camera glides to (0.2, 0).
    GlideCameraTo({bounded.x == position.x ? 0 : bounded.x, bounded.y == position.y ? 0 : bounded.y});
}

void GameCameraController::GlideCameraTo(Vec2 target) {
    GameObject& camera = *mainCamera->gameObject;
    tween::MoveLocal(camera, Vec3(target, camera.localPosition.z), kCameraMoveTime)
        .SetEase(Ease::InSine)
        .Replacing();
}

Player* GameCameraController::ViewingPlayer() const {
    return gameController ? gameController->currentPlayer : nullptr;
}

}  // namespace hangars

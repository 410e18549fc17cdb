/*
 * Moves and zooms the camera over the board and turns pointer input into board positions, presses
 * and taps. The routines run across frames and share the camera, so isDragging and isDoubleTapping
 * mark which motion is under way. When a pinch, a double tap or ZoomOut has changed the
 * orthographic size, RefreshCureentScale recomputes currentScale, which in turn decides how far
 * DragBoard may pan.
 */
#include "game/match/BoardView.h"

#include "engine/Camera.h"
#include "engine/Clock.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "game/entity/Player.h"

namespace hangars {
namespace {

constexpr float kLeastFieldOfView = 0.1F;
constexpr float kGreatestFieldOfView = 179.9F;
constexpr float kPinchEndDelay = 0.1F;
constexpr double kTapTimeTolerance = 1e-5;  // Frames that add up to the threshold are within it.

bool HasTwoFingers() { return Input::Get().touches.size() >= 2; }

}  // namespace

// Rounds to two decimals, so 0.456 becomes 0.46.
float BoardView::RoundDecimal(float value) { return std::nearbyint(value * 100) / 100; }

Vec2 BoardView::PointerInWorld() const { return mainCamera->ScreenToWorld(Input::Get().pointerPosition); }

Vec2 BoardView::PointerOnBoard() const { return Rotated(PointerInWorld(), -transBoard->Angle()); }

Vec2 BoardView::CameraPosition() const { return mainCamera->gameObject->localPosition; }

Collider2D* BoardView::ColliderPressed() const {
    const Input& input = Input::Get();
    if (!input.primary.pressed || HasTwoFingers()) return nullptr;
    // A zoomed board reaches beyond the camera's rectangle, where it cannot be seen.
    if (!mainCamera->ScreenRect().Contains(input.pointerPosition)) return nullptr;
    return mainCamera->OverlapPoint(PointerInWorld());
}

// Each call shifts the stored times, so it must be called once per tap. A third quick tap counts
// as double again with the second.
bool BoardView::CountTap() {
    lastTapTime = tapTime;
    tapTime = Clock::Get().time;
    return tapTime - lastTapTime <= doubleTapTheshold + kTapTimeTolerance;
}

Routine BoardView::DragBoard() {
    if (isDragging || currentScale <= 0) co_return;

    isDragging = true;
    const Vec2 mouseDownPos = PointerInWorld();
    while (Input::Get().primary.held && !HasTwoFingers()) {
        Vec3& position = mainCamera->gameObject->localPosition;
        // PointerInWorld moves with the camera, so the difference shrinks as the camera follows
        // the finger.
        const Vec2 dragTargetPos = CameraPosition() + dragSpeed * (mouseDownPos - PointerInWorld());
        position = Vec3(WithinPanBounds(dragTargetPos, currentScale), position.z);
        co_await NextFrame();
    }
    isDragging = false;
}

// The limits shrink with the scale, and at 0 they pin the camera to the centre. Clamping needs low
// <= high, so rightPosX must not exceed leftPosX, nor topPosY bottomPosY.
Vec2 BoardView::WithinPanBounds(Vec2 position, float scale) const {
    const auto within = [reach = std::max(scale, 0.F)](float value, int low, int high) {
        return std::clamp(value, reach * static_cast<float>(low), reach * static_cast<float>(high));
    };
    return {within(position.x, rightPosX, leftPosX), within(position.y, topPosY, bottomPosY)};
}

// Returns true in the frame in which one of the first two fingers lifts from an orthographic
// pinch, once the scale has been refreshed.
bool BoardView::Pinch(float leastSize, float greatestSize) {
    invisibleBox->gameObject->SetActive(HasTwoFingers());
    if (!HasTwoFingers()) return false;
    if (Player* player = ViewingPlayer()) player->isZooming = true;

    const Input& input = Input::Get();
    const Touch& first = input.touches[0];
    const Touch& second = input.touches[1];
    const Vec2 span = first.position - second.position;
    // The old span minus the new one: from 200 to 180 gives 20, and fingers that close widen the
    // view.
    const float closing = Length(span - first.deltaPosition + second.deltaPosition) - Length(span);

    if (!mainCamera->isOrthographic) {
        mainCamera->fieldOfView = std::clamp(mainCamera->fieldOfView + closing * perspectiveZoomSpeed,
                                             kLeastFieldOfView, kGreatestFieldOfView);
        return false;
    }
    mainCamera->orthographicSize =
        std::clamp(mainCamera->orthographicSize + closing * orthoZoomSpeed, leastSize, greatestSize);
    if (!input.primary.released && !input.secondary.released) return false;

    RefreshCureentScale();
    invisibleBox->gameObject->SetActive(false);
    return true;
}

Routine BoardView::isNotZoomingDelay() {
    co_await Seconds(kPinchEndDelay);
    if (Player* player = ViewingPlayer()) player->isZooming = false;
}

Routine BoardView::ToggleZoom(Vec2 target) {
    // Stays set until RefreshCureentScale clears it at the end.
    isDoubleTapping = true;
    const bool zoomsIn = mainCamera->orthographicSize > camSizeX2;
    GlideCameraTo(zoomsIn ? target : Vec2(0, 0));
    co_await ResizeCamera(zoomsIn ? camSizeX2 : camSizeX1);
    RefreshCureentScale();
}

Routine BoardView::ZoomOut() {
    GlideCameraTo({0, 0});
    // A camera that already shows more than camSizeX1 keeps its size.
    if (mainCamera->orthographicSize < camSizeX1) co_await ResizeCamera(camSizeX1);
    RefreshCureentScale();
}

Routine BoardView::ResizeCamera(float size) {
    while (true) {
        const float step = doubleTapZoomSpeed * Clock::Get().deltaTime;
        const float rest = size - mainCamera->orthographicSize;
        // The last partial step is replaced by the exact size, so the camera neither overshoots
        // nor swings around it.
        if (std::abs(rest) <= step) break;
        mainCamera->orthographicSize += std::copysign(step, rest);
        co_await NextFrame();
    }
    mainCamera->orthographicSize = size;
}

void BoardView::RefreshCureentScale() {
    isDoubleTapping = false;
    // With camSizeX2 at 5, a size of 5 gives 1, 7.5 gives 0.5 and 10 gives 0.
    currentScale = RoundDecimal(1 - (mainCamera->orthographicSize - camSizeX2) / camSizeX2);
    if (Player* player = ViewingPlayer()) player->lastScale = currentScale;
}

}  // namespace hangars

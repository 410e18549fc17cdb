// Fitting the cameras to the screen, and turning touches into plane taps, pans and zooms.
#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "engine/Screen.h"
#include "engine/Tween.h"
#include "game/entity/MapBase.h"
#include "game/entity/Player.h"
#include "game/match/GUIHUD.h"
#include "game/match/GameBoardController.h"
#include "game/match/PageDrop.h"
#include "game/match/PlaneController.h"
#include "game/match/dice/Dice3DController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/screens/DialogUtil.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr Vec2 kDesign{Screen::kDesignWidth, Screen::kDesignHeight};
constexpr float kLocalBoardBottom = 259.2F;  // Above the design screen's lower edge.

// In a local game the dice camera starts this high, and rises with the screen's extra height.
constexpr float kDiceCameraBottom = 0.02F;
constexpr float kDiceCameraRise = 0.05F / 176;

constexpr float kDoubleTapReach = 0.334F;  // From the board's centre, in world units of the design screen.
constexpr float kPanTolerance = 1;
constexpr const char* kCameraTween = "TranslateCamera";

}  // namespace

// The scene lays the viewport out on the design screen, which lies in the middle of the real one.
void GameBoardController::SetInGameCam3DPosAndSize(Camera& camera) {
    const Vec2 screen = Screen::Get().DesignSize();
    const Rect laidOut = camera.viewport;
    const Vec2 corner(laidOut.x * kDesign.x, isOnline ? laidOut.y * kDesign.y : kLocalBoardBottom);
    const Vec2 origin = ((screen - kDesign) / 2.F + corner) / screen;
    const Vec2 size = laidOut.Size() * kDesign / screen;
    camera.viewport = {origin.x, origin.y, size.x, size.y};
    camera.orthographicSize = size.y;
    camSizeX1 = size.y;
    camSizeX2 = size.y / 2;
}

void GameBoardController::SetInGame3DDiceCameraSize() {
    const float height = Screen::Get().DesignSize().y;
    const float extra = height - kDesign.y;
    float& y = Camera3D->viewport.y;
    y = isOnline ? (extra / 2 + y * kDesign.y) / height : kDiceCameraBottom + extra * kDiceCameraRise;
}

void GameBoardController::ResetCamera() {
    if (mapId == rules::kDangerZoneBoard) {
        camSizeX1 /= kSmallBoardEnlargement;
        camSizeX2 /= kSmallBoardEnlargement;
    }
    mainCamera->orthographicSize = camSizeX1;
    currentScale = 0;
    rightPosX = map->boundaryAfterZoom[0];
    leftPosX = map->boundaryAfterZoom[1];
    topPosY = map->boundaryAfterZoom[2];
    bottomPosY = map->boundaryAfterZoom[3];
}

void GameBoardController::AdjustGameBoardPosition() { gameObject->localPosition.y = -PageDrop(*gameUtil); }

void GameBoardController::CheckTouch() {
    const Input& input = Input::Get();
    if (canShake && Length(input.acceleration) > Dice3DController::kShakeAcceleration) TryToRollDice();
    if (IsBoardCovered()) return;

    const bool mayZoom = canZoom && readyZoom;
    // A press on a button or a card that lies over the board is not meant for the board.
    const Collider2D* colliderHit = ColliderPressed();
    if (colliderHit && !Pointer::ObjectAt(input.pointerPosition)) {
        if (mayZoom && CountTap()) {
            DoubleTapped(PointerOnBoard());
        } else {
            CheckGameObjectHit(*colliderHit->gameObject);
        }
    }
    if (mayZoom) PinchZoom();
}

// A pinch or a turn of the wheel over a dialog, a message box, the chat or a player's card is not meant for
// the board. Taps are kept off by what lies over the board.
bool GameBoardController::IsBoardCovered() const {
    return DialogUtil::GetInstance().IsAnyDialogOpen() || guiHUD->IsChatShown() ||
           (isOnline && gameBoardSFSController->playerInfoController->IsShowingPlayerInfo());
}

void GameBoardController::CheckGameObjectHit(GameObject& objectHit) {
    const bool isPlane = objectHit.tag == PlaneController::kTag;
    if (isPlane) PlaneClicked(objectHit);
    if (canZoom && (isPlane || objectHit.name == "ImgBoard")) StartRoutine(DragBoard());
}

void GameBoardController::PinchZoom() {
    if (!Pinch(camSizeX2, camSizeX1)) return;
    AutoTranslateCamera();
    StartRoutine(isNotZoomingDelay());
}

void GameBoardController::DoubleTapped(Vec2 boardPoint) {
    if (status != GameStatus::Playing || isDoubleTapping) return;

    // A world unit grows with the screen's height; the board does not.
    const float reach = kDoubleTapReach * kDesign.y / Screen::Get().DesignSize().y;
    Vec2 target(std::clamp(boardPoint.x, -reach, reach), std::clamp(boardPoint.y, -reach, reach));
    if (isBoardRotated) target = Rotated(target, transBoard->Angle());
    StartZoom(ToggleZoom(mainCamera->gameObject->Parent()->WorldToLocal(Vec3(target, 0))));
}

bool GameBoardController::IsZoomedIn() const { return mainCamera->orthographicSize < camSizeX1; }

void GameBoardController::StartToZoomOut() { StartZoom(ZoomOut()); }

void GameBoardController::StartZoom(Routine zoom) {
    StopRoutine(kZoomRoutine);
    isDoubleTapping = false;
    StartRoutine(std::move(zoom), kZoomRoutine);
}

void GameBoardController::ZoomToCurrentPlayer() {
    if (autoZoomOut) currentPlayer->lastScale = 0;
    const float scale = currentPlayer->lastScale;
    if (scale <= 0 && CameraPosition().x != 0 && CameraPosition().y != 0) GlideCameraTo({0, 0});
    if (currentScale != scale) StartZoom(ZoomTo(scale));
}

Routine GameBoardController::ZoomTo(float targetScale) {
    co_await ResizeCamera(camSizeX2 + (1 - targetScale) * camSizeX2);
    currentScale = targetScale;
}

void GameBoardController::AutoTranslateCamera() {
    const Vec2 position = CameraPosition();
    Vec2 target = WithinPanBounds(position, currentScale);
    if (std::abs(target.x - position.x) <= kPanTolerance) target.x = position.x;
    if (std::abs(target.y - position.y) <= kPanTolerance) target.y = position.y;
    if (target != position) GlideCameraTo(target);
}

void GameBoardController::GlideCameraTo(Vec2 target) {
    TranslateCamera(Vec3(target, mainCamera->gameObject->localPosition.z), kCameraMoveTime,
                    /*isWorldPosition=*/false);
}

void GameBoardController::TranslateCamera(Vec3 target, float seconds, bool isWorldPosition) {
    Tweens::Get().Kill(kCameraTween);
    GameObject& camera = *mainCamera->gameObject;
    (isWorldPosition ? tween::Move : tween::MoveLocal)(camera, target, seconds).SetId(kCameraTween);
}

}  // namespace hangars

/*
 * Turns a drag that begins at the dice button into a direction for the die. While it lasts, each
 * frame updates the arrow from the pointer and keeps wall_bot off. The release passes the
 * direction to the board or drops it, hides the arrow and brings the wall back half a second
 * later.
 */
#include "game/match/dice/DiceDragController.h"

#include "engine/Camera.h"
#include "engine/Collider2D.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Pointer.h"
#include "game/match/GameBoardController.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kShortestFlick = 0.15F;
constexpr float kArrowStretch = 9;
constexpr float kWallReturnTime = 0.5F;

}  // namespace

void DiceDragController::Update() {
    if (!gameBoardController->isDice3D || gameBoardController->dice3DType != Dice3DType::Drag) return;
    const Input& input = Input::Get();
    const Vec2 pointer = guiCamera->ScreenToWorld(input.pointerPosition);

    if (input.primary.pressed && IsAtButton(pointer)) {
        imgBubble->gameObject->SetPosition({pointer, 0});
        downVt2 = pointer;
        isDragged = true;
    }
    if (isDragged) Follow(pointer);
    // Follow has already run in this frame, so the release works with the last place of the
    // pointer.
    if (isDragged && !input.primary.held) Release();
}

// On the button or anywhere below it, unless something else has taken the press.
bool DiceDragController::IsAtButton(Vec2 pointer) const {
    const GameObject& button = *gameBoardController->btnDice;
    if (const GameObject* pressed = Pointer::Get().Pressed()) return pressed->IsWithin(button);
    const std::vector<Collider2D*> hits = guiCamera->RaycastAll(pointer, {0, 1});
    return std::any_of(hits.begin(), hits.end(),
                       [&button](const Collider2D* hit) { return hit->gameObject->IsWithin(button); });
}

void DiceDragController::Follow(Vec2 pointer) {
    movingVt2 = pointer;
    const Vec2 back = downVt2 - movingVt2;
    dragDistance = Length(back);
    // For a drag straight up, back points down: atan2 gives -90, which is kept as 270. The arrow
    // is then turned by 360, and Release throws at 90.
    angleDegrees = Degrees(std::atan2(back.y, back.x));
    if (angleDegrees < 0) angleDegrees += 360;

    GameObject& arrow = *imgBubble->gameObject;
    arrow.localScale = {1, kArrowStretch * dragDistance, 1};
    arrow.SetAngle(angleDegrees + 90);
    arrow.SetActive(dragDistance >= kShortestFlick);
    // The arrow is white at a length of 0.15, half way to red at 0.65 and fully red from 1.15 on.
    const float paleness = std::clamp(1 - (dragDistance - kShortestFlick), 0.F, 1.F);
    imgBubble->colour = {1, paleness, paleness, 1};
    wall_bot->SetActive(false);
}

void DiceDragController::Release() {
    isDragged = false;
    // Between 180 and 360 the pointer has ended above the press. A drag downwards, or one no
    // longer than the shortest flick, throws nothing.
    if (angleDegrees >= 180 && dragDistance > kShortestFlick) {
        gameBoardController->TryToDragRollDice(angleDegrees - 180);
    }
    imgBubble->gameObject->SetActive(false);
    StartRoutine(wallBotAppearDelay(), "wallBotAppearDelay");
}

Routine DiceDragController::wallBotAppearDelay() {
    co_await Seconds(kWallReturnTime);
    wall_bot->SetActive(true);
}

}  // namespace hangars

/*
 * Repeats a short lesson for as long as it runs: the finger rests on the die, changes its picture,
 * strokes upwards and changes back. One round takes 1.5 seconds.
 */
#include "game/match/dice/Tutorial3DDiceController.h"

#include "engine/GameObject.h"
#include "engine/Tween.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr Vec3 kLetGo{-25, -125, 0};
constexpr float kGripTime = 0.25F;
constexpr float kStrokeTime = 0.5F;

}  // namespace

void Tutorial3DDiceController::OnEnable() {
    // Without this, enabling the object again could leave two loops moving one finger.
    StopRoutine("StartTutorial");
    StartRoutine(StartTutorial(), "StartTutorial");
}

Routine Tutorial3DDiceController::StartTutorial() {
    GameObject& finger = *ImgFinger->gameObject;
    while (true) {
        // A stroke left from an interrupted round would pull the finger away from its start.
        Tweens::Get().KillAllOf(finger);
        finger.localPosition = kOnTheDie;
        ImgFinger->sprite = "finger-hold-1";
        co_await Seconds(kGripTime);
        ImgFinger->sprite = "finger-hold-2";
        co_await Seconds(kGripTime);
        tween::MoveLocal(finger, kLetGo, kStrokeTime).SetEase(Ease::InOutQuad);
        // The move runs by itself, so this wait of equal length lets it finish.
        co_await Seconds(kStrokeTime);
        ImgFinger->sprite = "finger-hold-1";
        co_await Seconds(kStrokeTime);
    }
}

}  // namespace hangars

#include "game/match/LoadingCircle.h"

#include "engine/GameObject.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr float kUnnoticedSeconds = 1;
constexpr int kFrames = 8;
constexpr float kFrameSeconds = 0.1F;

}  // namespace

void LoadingCircle::OnEnable() {
    goLoading->SetActive(false);
    StartRoutine(StartAnimWithDelay());
}

Routine LoadingCircle::StartAnimWithDelay() {
    co_await Seconds(kUnnoticedSeconds);
    goLoading->SetActive(true);
    imgBG->SetActive(true);
    co_await PlayAnim();
}

Routine LoadingCircle::PlayAnim() {
    while (true) {
        co_await Seconds(kFrameSeconds);
        curFrame = (curFrame + 1) % kFrames;
        imgLoading->sprite = "loading_" + std::to_string(curFrame);
    }
}

void LoadingCircle::Hide() {
    imgBG->SetActive(false);
    gameObject->SetActive(false);
}

}  // namespace hangars

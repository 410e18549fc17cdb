// The spin. The wheel's angle is kept from 0 up to 360, and falls as the wheel turns clockwise.
#include "engine/Clock.h"
#include "game/wheel/AudioController.h"
#include "game/wheel/GameManager.h"
#include "game/wheel/RewardIns.h"
#include "game/wheel/UILuckyWheelScene.h"
#include "game/wheel/UIManager.h"
#include "game/wheel/UISpinningWheel.h"

namespace hangars {
namespace {

constexpr int kTurn = 360;
constexpr int kHalfTurn = kTurn / 2;

struct Stage {
    float seconds;
    float speed;  // Degrees a second.
};
constexpr Stage kRunUp[] = {{3, 360}, {1, 312}, {1, 264}, {1, 216}};
constexpr float kFinalSpeed = 180;

constexpr float kGreatestTilt = 30;

float WithinATurn(float degrees) { return std::fmod(std::fmod(degrees, kTurn) + kTurn, kTurn); }

}  // namespace

void UISpinningWheel::StartSpin(int RewardIndex) {
    if (!CanSpin()) return;
    SpinningWheelTask = true;
    StartRoutine(StartSpinning(RewardIndex));
}

void UISpinningWheel::HandleSpin(float Speed, float dt) {
    SpinningPoint->localAngle = WithinATurn(SpinningPoint->localAngle - Speed * dt);
}

Routine UISpinningWheel::StartSpinning(int RewardIndex) {
    const int slice = std::clamp(RewardIndex, 0, SliceCount() - 1);
    const int amount = slice == RewardIndex ? cacheRewardsList[slice].Quantity : 0;
    const float target = static_cast<float>(kTurn * slice) / static_cast<float>(SliceCount());

    for (const Stage stage : kRunUp) co_await SpinFor(stage.seconds, stage.speed);
    co_await SpinUntilNear(target);
    co_await SpinOnto(target);
    Celebrate(slice, amount);
    co_await NextFrame();
    SpinningWheelTask = false;
}

Routine UISpinningWheel::SpinFor(float seconds, float speed) {
    for (float timer = 0; timer < seconds;) {
        timer += Clock::Get().deltaTime;
        HandleSpin(speed, Clock::Get().deltaTime);
        co_await NextFrame();
    }
}

// Ends when the target lies less than half a turn ahead.
Routine UISpinningWheel::SpinUntilNear(float target) {
    const bool isBeyondZero = target > kHalfTurn;
    while (true) {
        const float before = SpinningPoint->localAngle;
        HandleSpin(kFinalSpeed, Clock::Get().deltaTime);
        const float angle = SpinningPoint->localAngle;
        const float behind = (isBeyondZero ? target : target + kTurn) - angle;
        // For a target just past the half turn the stretch before zero is short, and long frames could step
        // over it on every round.
        const bool hasSteppedOver = isBeyondZero && angle > before;
        if ((behind > kHalfTurn && behind < kTurn) || hasSteppedOver) co_return;
        co_await NextFrame();
    }
}

Routine UISpinningWheel::SpinOnto(float target) {
    while (WithinATurn(SpinningPoint->localAngle - target) > kFinalSpeed * Clock::Get().deltaTime) {
        HandleSpin(kFinalSpeed, Clock::Get().deltaTime);
        co_await NextFrame();
    }
    SpinningPoint->localAngle = target;
}

void UISpinningWheel::Celebrate(int slice, int amount) {
    if (amount == 0) return UILuckyWheelScene::Announce(WheelStatus::Ready);

    if (auto* scene = UIManager::UIInstance<UILuckyWheelScene>()) scene->UpdateCoinText(amount);
    UILuckyWheelScene::Announce(WheelStatus::Won, amount);
    slices_[slice]->Flash();
    AudioController::Instance().PlaySound(AudioController::kPrize);
    if (GameManager* manager = GameManager::Find()) manager->ThrowConfetti();
}

// Each slice flicks the pointer aside with a tick, and lets it sink back. In whole numbers, so that the
// pointer hangs straight when the wheel has stopped.
void UISpinningWheel::TiltPointer() {
    const int way = static_cast<int>(std::ceil(SpinningPoint->localAngle)) * SliceCount();
    HandleObject->localAngle = kGreatestTilt * static_cast<float>(way % kTurn) / kTurn;

    const int notch = way / kTurn % SliceCount();
    if (notch != lastNotch_ && SpinningWheelTask)
        AudioController::Instance().PlaySound(AudioController::kTick);
    lastNotch_ = notch;
}

}  // namespace hangars

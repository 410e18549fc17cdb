/*
 * Delays a waiting spinner: enabling hides goLoading and starts a routine that shows it with imgBG
 * a second later and spins imgLoading, and Hide switches the whole object off.
 */
#include "game/match/LoadingCircle.h"

#include "engine/GameObject.h"
#include "game/screens/Spinner.h"

namespace hangars {
namespace {

constexpr float kUnnoticedSeconds = 1;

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

Routine LoadingCircle::PlayAnim() { return Spin(imgLoading, &curFrame); }

void LoadingCircle::Hide() {
    imgBG->SetActive(false);
    gameObject->SetActive(false);
}

}  // namespace hangars

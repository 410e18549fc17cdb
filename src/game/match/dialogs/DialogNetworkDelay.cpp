/*
 * Runs a countdown to a reconnection while Update animates the waiting dots. OnEnable starts the
 * long wait and the button a short one, and both end in RejoinWithDisconnection on the match
 * driver.
 */
#include "game/match/dialogs/DialogNetworkDelay.h"

#include <array>

#include "engine/Clock.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "ui/Label.h"

namespace hangars {
namespace {

constexpr float kPatienceSeconds = 3;
constexpr std::array kDots = {".", "..", "...", ""};

}  // namespace

void DialogNetworkDelay::OnEnable() {
    GameUtil::GetInstance().TrackEvent("Week_Connection");
    // Three seconds of patience on top of the delay that the button has too.
    StartRoutine(RejoinAfter(kPatienceSeconds + kButtonDelay));
}

void DialogNetworkDelay::Update() {
    timeLeftToChangeDots -= Clock::Get().deltaTime;
    if (timeLeftToChangeDots >= 0) return;
    timeLeftToChangeDots = timeToChangeDots;
    lblDots->SetText(kDots[dotCount]);
    // Runs through indices 0 to 3 and back to 0, so the dots grow from one to three and then
    // vanish for one step.
    dotCount = (dotCount + 1) % static_cast<int>(kDots.size());
}

void DialogNetworkDelay::BtnEndClicked() {
    PlayClick();
    StartRoutine(RejoinAfter(kButtonDelay));
}

Routine DialogNetworkDelay::RejoinAfter(float seconds) {
    co_await Seconds(seconds);
    gameBoardSFSController->RejoinWithDisconnection();
}

}  // namespace hangars

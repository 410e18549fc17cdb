// Building the wheel, and asking for a spin.
#include "game/wheel/UISpinningWheel.h"

#include <array>

#include "engine/Clock.h"
#include "game/screens/Buttons.h"
#include "game/wheel/GLOBALCONST.h"
#include "game/wheel/LuckyWheelSFSController.h"
#include "game/wheel/RewardIns.h"
#include "game/wheel/UIExtension.h"
#include "game/wheel/UIManager.h"
#include "ui/Button.h"

namespace hangars {

void UISpinningWheel::ShowWith(std::vector<Reward> rewards) {
    UISpinningWheelData data;
    data.rewardsList = std::move(rewards);
    if (UIManager* manager = UIManager::Instance()) manager->ShowUI(GLOBALCONST::UISpinningWheel, &data);
}

void UISpinningWheel::OnShow(const UIBaseData* Data) {
    const auto* wheel = dynamic_cast<const UISpinningWheelData*>(Data);
    if (!wheel) return;
    // Copied, because the data stand on ShowWith's stack and are gone when it returns.
    cacheRewardsList = wheel->rewardsList;
    TryGenerateSpinningWheel(cacheRewardsList);
    LuckyWheelSfsController = LuckyWheelSFSController::Find();
}

// The screen outlives the visit, and the next one must not go on with this one's request or spin.
void UISpinningWheel::OnClose() {
    StartWaitingResponseWithToken("");
    SpinningWheelTask = false;
}

void UISpinningWheel::TryGenerateSpinningWheel(const std::vector<Reward>& RewardsList) {
    UIExtension::CleanUpChilds(*RewardRoot);
    // Each new slice takes its index from this list's size, so it must be empty before the loop
    // starts.
    slices_.clear();
    if (RewardsList.empty()) return;

    const std::array colours{Color1, Color2, Color3, Color4};
    for (const Reward& reward : RewardsList) {
        const std::size_t index = slices_.size();
        auto* slice = Scene::Get().Instantiate(RewardIns, *RewardRoot).Get<hangars::RewardIns>();
        // The colours repeat after four slices: slice 5 takes colours[1], which is Color2.
        slice->Place(static_cast<int>(index), static_cast<int>(RewardsList.size()),
                     colours[index % colours.size()]);
        slice->UpdateRewardData(reward);
        slices_.emplace_back(slice);
    }
    SpinningPoint->localAngle = 0;
    // A spin left from before would go on turning the new wheel towards an old target. Its routine
    // can then no longer clear the flag itself, so that is done here, or CanSpin would stay false.
    StopAllRoutines();
    SpinningWheelTask = false;
}

void UISpinningWheel::OnUpdate() {
    if (IsWaiting()) TimeTheWait();
    BlockImage->SetActive(IsWaiting());
    const bool isOnline = LuckyWheelSfsController && LuckyWheelSfsController->IsInRoom();
    // Worked out afresh each frame, so losing the room, starting a spin or waiting for an answer
    // disables the button without further calls.
    btnSpin->SetInteractable(isOnline && CanSpin() && !IsWaiting());
    // TiltPointer takes a remainder by the slice count, which must not be zero.
    if (SliceCount() > 0) TiltPointer();
}

void UISpinningWheel::OnClickSpin() {
    if (!CanSpin() || !LuckyWheelSfsController) return;
    PlayClick();
    LuckyWheelSfsController->GetSpinResult();
}

void UISpinningWheel::StartWaitingResponseWithToken(std::string Token) {
    LastToken = std::move(Token);
    // A new token gets the full wait, whatever time the one before had used up.
    TokenTimer = 0;
}

void UISpinningWheel::TimeTheWait() {
    TokenTimer += Clock::Get().deltaTime;
    if (TokenTimer < TokenThreshold) return;
    // Without the reset each later frame would send again. At the default threshold the same token
    // goes out after about 5, 10 and 15 seconds, as long as the controller still resends.
    TokenTimer = 0;
    if (LuckyWheelSfsController) LuckyWheelSfsController->TryAgainSpinResult(LastToken);
}

}  // namespace hangars

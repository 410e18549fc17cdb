#pragma once

#include <string>
#include <vector>

#include "engine/Required.h"
#include "engine/Scene.h"
#include "game/wheel/Reward.h"
#include "game/wheel/UIBase.h"

namespace hangars {

namespace ui {
class Button;
}

class LuckyWheelSFSController;
class RewardIns;

struct UISpinningWheelData : UIBaseData {
    std::vector<Reward> rewardsList;
};

// The screen with the wheel and its button. It times the wait for the server's answer and then turns the
// winning slice to the pointer; the coins are the server handler's business. UIManager owns it.
class UISpinningWheel : public UIBase {
public:
    // Opens the screen with a slice for each prize, unless it is open.
    static void ShowWith(std::vector<Reward> rewards);

    void OnShow(const UIBaseData* Data) override;
    void OnClose() override;
    void OnUpdate() override;

    void TryGenerateSpinningWheel(const std::vector<Reward>& RewardsList);
    bool CanSpin() const { return !SpinningWheelTask && !cacheRewardsList.empty(); }
    void OnClickSpin();

    // An empty token ends the wait.
    void StartWaitingResponseWithToken(std::string Token);
    bool IsWaiting() const { return !LastToken.empty(); }

    // An index that has no prize stops on the nearest slice, and nothing is won.
    void StartSpin(int RewardIndex);
    // Turns the wheel clockwise, in degrees a second.
    void HandleSpin(float Speed, float dt);

    Required<GameObject> RewardRoot{this, "RewardRoot"};
    Required<GameObject> SpinningPoint{this, "SpinningPoint"};
    Required<GameObject> HandleObject{this, "HandleObject"};  // The pointer.
    Required<GameObject> BlockImage{this, "BlockImage"};
    Required<ui::Button> btnSpin{this, "btnSpin"};
    Template RewardIns;
    Colour Color1;
    Colour Color2;
    Colour Color3;
    Colour Color4;
    float TokenThreshold = 5;  // Seconds without an answer before the request is sent again.

private:
    int SliceCount() const { return static_cast<int>(cacheRewardsList.size()); }
    void TimeTheWait();
    void TiltPointer();

    Routine StartSpinning(int RewardIndex);
    Routine SpinFor(float seconds, float speed);
    Routine SpinUntilNear(float target);
    Routine SpinOnto(float target);
    void Celebrate(int slice, int amount);

    std::vector<Reward> cacheRewardsList;
    std::vector<Ref<hangars::RewardIns>> slices_;
    Ref<LuckyWheelSFSController> LuckyWheelSfsController;
    bool SpinningWheelTask = false;  // Whether the spin's routine runs.
    std::string LastToken;
    float TokenTimer = 0;
    int lastNotch_ = 0;
};

}  // namespace hangars

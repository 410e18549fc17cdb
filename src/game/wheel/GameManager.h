#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/Required.h"
#include "game/wheel/Reward.h"

namespace hangars {

namespace ui {
class Label;
}

class DialogBankruptPromotion;
class DialogMessage;
class EffectController;
class GameUtil;
class LuckyWheelSFSController;
class Player;
class UpdateCoinTextEffect;

// Holds the parts of the wheel's scene, which owns it, and brings the player's coins up to date on entry.
class GameManager : public Component {
public:
    static constexpr const char* kObjectName = "GameManager";

    // Null outside the wheel's scene.
    static GameManager* Find();

    void Awake() override;

    void StartGame(std::vector<Reward> rewardList, bool isRestart);
    void ThrowConfetti();
    void GoToExternShop();
    void ExitToMainScene();

    // The wheel has no use for these: it fetches its settings and takes its taps itself, and has no odds.
    void BtnGetSettingsClicked();
    void BtnSpinClicked();
    void ApplySettings(const std::vector<float>& /*oddsArray*/, const std::vector<float>& /*singleDiceMulti*/,
                       int /*maxBet*/) {}

    Required<LuckyWheelSFSController> luckyWheelSFSController{this, "luckyWheelSFSController"};
    Required<DialogMessage> dialogMessage{this, "dialogMessage"};
    Required<EffectController> effectController{this, "effectController"};

    // For a scene that has them. The wheel's coins are on UILuckyWheelScene.
    DialogBankruptPromotion* dialogBankruptPromotion = nullptr;
    ui::Label* playerCoinsText = nullptr;
    UpdateCoinTextEffect* playerCoinsUpdateEffect = nullptr;
    GameObject* LoadingPanel = nullptr;

private:
    GameUtil* gameUtil = nullptr;
    std::shared_ptr<Player> player;
};

}  // namespace hangars

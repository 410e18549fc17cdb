/*
 * Connects the wheel's scene with the rest of the game: it refreshes the player's coins on entry,
 * passes the prizes to the wheel's screen, fires the confetti and leads out to the menu or the
 * shop. Both exits go through LuckySpinScene::Leave.
 */
#include "game/wheel/GameManager.h"

#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/services/GameUtil.h"
#include "game/wheel/EffectController.h"
#include "game/wheel/LuckySpinScene.h"
#include "game/wheel/UISpinningWheel.h"

namespace hangars {
namespace {

constexpr float kConfettiSeconds = 1.2F;

}  // namespace

GameManager* GameManager::Find() { return Scene::Get().FindComponent<GameManager>(kObjectName); }

// The menu's rewards change only the saved balance.
void GameManager::Awake() {
    gameUtil = &GameUtil::GetInstance();
    // Shares the player object with GameUtil, so the refreshed balance is seen there as well.
    player = gameUtil->me;
    if (player) player->coins = gameUtil->GetCoinsFromSave();
}

void GameManager::StartGame(std::vector<Reward> rewardList, bool /*isRestart*/) {
    UISpinningWheel::ShowWith(std::move(rewardList));
}

void GameManager::ThrowConfetti() {
    // PlayEffect does not wait for an effect to end, so they all run together.
    for (int id = 0; id < std::ssize(effectController->effects); ++id) {
        effectController->PlayEffect(id, kConfettiSeconds);
    }
}

void GameManager::GoToExternShop() {
    // Must be set before Leave, which loads the main menu.
    gameUtil->targetMainMenuScenePage = GamePage::Shop;
    gameUtil->TrackEvent("sicbo_go_shop");
    LuckySpinScene::Leave();
}

void GameManager::ExitToMainScene() {
    Log("ExitToMainScene");
    LuckySpinScene::Leave();
}

void GameManager::BtnGetSettingsClicked() { Log("BtnGetSettingsClicked"); }

void GameManager::BtnSpinClicked() { Log("BtnSpinClicked"); }

}  // namespace hangars

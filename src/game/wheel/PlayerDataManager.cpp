/*
 * Keeps one running count of coins across scenes, and starts the display's count-up when coins are
 * added.
 */
#include "game/wheel/PlayerDataManager.h"

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/wheel/GameManager.h"
#include "game/wheel/UpdateCoinTextEffect.h"

namespace hangars {

PlayerDataManager* PlayerDataManager::Instance() { return Service<Ref<PlayerDataManager>>(); }

void PlayerDataManager::Awake() {
    if (Instance()) return gameObject->Destroy();
    Service<Ref<PlayerDataManager>>() = this;
    gameObject->KeepAcrossScenes();
}

void PlayerDataManager::OnAddCoin(int Amount) {
    if (m_GameManager && m_GameManager->playerCoinsUpdateEffect) {
        // The effect needs the total from before the change: with 100 coins and 50 added, it gets
        // 100 and 50.
        m_GameManager->playerCoinsUpdateEffect->UpdateCoins(Coin, Amount);
    }
    Coin += Amount;
}

}  // namespace hangars

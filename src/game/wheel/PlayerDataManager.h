#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace hangars {

class GameManager;

// A purse for a mini game that keeps its own count, apart from the account's coins. The first one to wake
// outlives its scene.
class PlayerDataManager : public Component {
public:
    // Null until a scene has made one.
    static PlayerDataManager* Instance();

    void Awake() override;

    void OnAddCoin(int Amount);

    std::int64_t Coin = 0;
    Ref<GameManager> m_GameManager;
};

}  // namespace hangars

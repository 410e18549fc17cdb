#pragma once

#include <vector>

#include "engine/Service.h"
#include "game/services/ServiceEnums.h"

namespace hangars {

// Which mini game is open: its handler gets the server's replies meanwhile. The engine owns it.
class MiniGameUtil {
public:
    static MiniGameUtil& GetInstance() { return Service<MiniGameUtil>(); }

    MiniGameType currentMiniGameType = MiniGameType::None;
    std::vector<MiniGameType> enabledMiniGames = {MiniGameType::LuckyWheel};
};

}  // namespace hangars

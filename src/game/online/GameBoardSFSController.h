#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace hangars {

class PlaneController;
class Player;
class PlayerInfoController;

// Drives an online match.
class GameBoardSFSController : public Component {
public:
    PlayerInfoController* playerInfoController = nullptr;
    std::vector<std::string> actionQueue;

    void OnPausedEvent(float seconds);
    void TellServerRolled(const Player& player, int rolledNumber, bool switchPlayer, bool rolled3Six,
                          bool isCountDownEnded, bool isHelpToPlay);
    void TellServerPlaneSelected(const PlaneController& planeController, int playerIndex, int rolledNumber,
                                 bool gotRollBonus, bool isCountDownEnded);
    void TellServerGameEnded(const std::vector<std::shared_ptr<Player>>& finishedPlayers);
    void AddAction();
    void PlayMissingActions();
    void UpdateRoundCount();
    void StartWaitingRollDiceCountDown();
    void EndWaitingRolDiceCountDown();
    void HideAutoPlayMark(const Player& player);
};

}  // namespace hangars

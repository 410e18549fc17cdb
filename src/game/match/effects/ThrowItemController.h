#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Required.h"
#include "engine/Scene.h"
#include "rules/ThrowItemType.h"

namespace hangars {

class GameBoardSFSController;
class PlayerInfoController;
class ThrowItemEffectBase;

// Throws eggs, bombs, dung and tomatoes from one seat panel at another, and buys more of an item that has run
// out. Players are given as the number of their colour. The match scene owns it.
class ThrowItemController : public Component {
public:
    // Seat panels are numbered from 0, clockwise from the lower left.
    static bool IsOnRightSide(int panel) { return panel >= 2; }

    // The buttons on the cards of the four panels.
    void BtnThrowEggToPlayer1() { ThrowAtPanel(ThrowItemType::Egg, 0); }
    void BtnThrowEggToPlayer2() { ThrowAtPanel(ThrowItemType::Egg, 1); }
    void BtnThrowEggToPlayer3() { ThrowAtPanel(ThrowItemType::Egg, 2); }
    void BtnThrowEggToPlayer4() { ThrowAtPanel(ThrowItemType::Egg, 3); }
    void BtnThrowBombToPlayer1() { ThrowAtPanel(ThrowItemType::Bomb, 0); }
    void BtnThrowBombToPlayer2() { ThrowAtPanel(ThrowItemType::Bomb, 1); }
    void BtnThrowBombToPlayer3() { ThrowAtPanel(ThrowItemType::Bomb, 2); }
    void BtnThrowBombToPlayer4() { ThrowAtPanel(ThrowItemType::Bomb, 3); }
    void BtnThrowShitToPlayer1() { ThrowAtPanel(ThrowItemType::Shit, 0); }
    void BtnThrowShitToPlayer2() { ThrowAtPanel(ThrowItemType::Shit, 1); }
    void BtnThrowShitToPlayer3() { ThrowAtPanel(ThrowItemType::Shit, 2); }
    void BtnThrowShitToPlayer4() { ThrowAtPanel(ThrowItemType::Shit, 3); }
    void BtnThrowTomatoToPlayer1() { ThrowAtPanel(ThrowItemType::Tomato, 0); }
    void BtnThrowTomatoToPlayer2() { ThrowAtPanel(ThrowItemType::Tomato, 1); }
    void BtnThrowTomatoToPlayer3() { ThrowAtPanel(ThrowItemType::Tomato, 2); }
    void BtnThrowTomatoToPlayer4() { ThrowAtPanel(ThrowItemType::Tomato, 3); }
    void ThrowAtPanel(ThrowItemType itemType, int panel);

    // Throws one of my stock, or with none left buys a batch and throws nothing.
    void Throw(ThrowItemType itemType, bool isTargetRightSide, int targetPlayerIndex);
    void PlayThrowAnmation(int itemType, bool isTargetRightSide, int targetPlayerIndex, bool isThrowByMe,
                           int throwByPlayerIndex);
    static int GetPrice(int itemType) { return rules::ThrowItemPrice(itemType); }
    // The server has confirmed the purchase.
    void FinishBuyProcess() { isBuying = false; }
    // The server has refused it: the price comes back.
    void UndoBuyProcess();
    // Taken off my coins for a purchase that the server has not answered. It may not have been paid yet.
    int UnansweredPrice() const { return isBuying ? GetPrice(buyingItem_) : 0; }

    Required<GameBoardSFSController> gameBoardSFSController{this, "gameBoardSFSController"};
    Required<PlayerInfoController> playerInfoController{this, "playerInfoController"};
    std::array<Template, rules::kThrowItemTypeCount> effectPrefabs;
    std::array<GameObject*, 4> playerAnimParent{};  // By panel.

    bool isBuying = false;
    std::vector<ThrowItemEffectBase*> throwItemList;  // Those now playing, the oldest first.

private:
    void Buy(int itemType);
    Routine TellServerLater(int itemType);
    void SetMyCoins(std::int64_t coins);
    GameObject& AnchorOf(int playerIndex) const;

    int buyingItem_ = -1;
};

}  // namespace hangars

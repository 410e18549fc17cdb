/*
 * A throw takes one item off the local stock, starts the effect and reports to the server without
 * waiting for an answer. With no stock left, the same request becomes a purchase, which deducts
 * the price first and tells the server after a delay. From that deduction until FinishBuyProcess
 * or UndoBuyProcess, isBuying blocks a second purchase. Effects join throwItemList as they start
 * and take themselves off it in ThrowItemEffectBase::Vanish.
 */
#include "game/match/effects/ThrowItemController.h"

#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/effects/ThrowItemEffectBase.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/screens/Buttons.h"
#include "game/screens/Notice.h"
#include "game/services/GameUtil.h"

namespace hangars {
namespace {

constexpr float kPurchaseDelay = 1;

}  // namespace

void ThrowItemController::ThrowAtPanel(ThrowItemType itemType, int panel) {
    // The seat becomes a colour number here, and AnchorOf turns it back into a seat when the
    // effect plays. Panel 2, for example, passes true for the right side and the colour now
    // sitting there.
    Throw(itemType, IsOnRightSide(panel), static_cast<int>(playerInfoController->ColourAt(panel)));
}

void ThrowItemController::Throw(ThrowItemType itemType, bool isTargetRightSide, int targetPlayerIndex) {
    const int item = static_cast<int>(itemType);
    // Must come before the lookup below, which uses the number as an index.
    if (!rules::IsThrowItem(item)) return;
    GameUtil& gameUtil = GameUtil::GetInstance();
    // A reference, so that the decrement below changes the list in GameUtil itself.
    int& stock = gameUtil.throwItemsCountList[item];
    if (stock <= 0) return Buy(item);

    PlayClick();
    --stock;
    playerInfoController->RefreshThrowItemCounts();
    PlayThrowAnmation(item, isTargetRightSide, targetPlayerIndex, /*isThrowByMe=*/true,
                      static_cast<int>(gameUtil.GetMyColour()));
    gameBoardSFSController->TellServerThrowItem(itemType, isTargetRightSide, targetPlayerIndex);
}

void ThrowItemController::Buy(int itemType) {
    GameUtil& gameUtil = GameUtil::GetInstance();
    if (isBuying || !gameUtil.currentRoomGroup) return;

    // The room's required coins must remain after the price is paid. With 1000 coins, a price of
    // 200 and 900 required, 800 would be left, so the purchase is refused.
    const std::int64_t balance = gameUtil.me->coins - GetPrice(itemType);
    if (balance < gameUtil.currentRoomGroup->coinsRequired) {
        return ShowNativeMessage({.title = "coins_not_enough", .message = "buy_titem_no_coin"});
    }
    isBuying = true;
    buyingItem_ = itemType;
    SetMyCoins(balance);
    StartRoutine(TellServerLater(itemType));
}

void ThrowItemController::UndoBuyProcess() {
    const Player* me = GameUtil::GetInstance().me.get();
    if (!isBuying || !me) return;
    // Computed before isBuying is cleared, because UnansweredPrice returns 0 afterwards. The check
    // above also keeps a repeated refusal from paying the price back twice.
    const std::int64_t refunded = me->coins + UnansweredPrice();
    isBuying = false;
    SetMyCoins(refunded);
    ShowNativeMessage({.title = "buy", .message = "purchase_fail"});
}

// Keeps the player object, the saved balance and the display in step. Needs a current player.
void ThrowItemController::SetMyCoins(std::int64_t coins) {
    GameUtil& gameUtil = GameUtil::GetInstance();
    gameUtil.me->coins = coins;
    gameUtil.SaveCoins(coins);
    playerInfoController->RefreshCoinDisplay(coins, static_cast<int>(gameUtil.GetMyColour()));
}

Routine ThrowItemController::TellServerLater(int itemType) {
    co_await Seconds(kPurchaseDelay);
    gameBoardSFSController->TellServerBuyThrowItem(itemType);
}

void ThrowItemController::PlayThrowAnmation(int itemType, bool isTargetRightSide, int targetPlayerIndex,
                                            bool isThrowByMe, int throwByPlayerIndex) {
    AfterButtonDelay(*this, [=, this] {
        GameObject& thrower = AnchorOf(throwByPlayerIndex);
        GameObject& object = Scene::Get().Instantiate(effectPrefabs[itemType], thrower);
        // Goes one above the newest effect still listed: after a depth of 7 comes 8. With an empty
        // list the prefab's own depth stands.
        if (!throwItemList.empty()) object.depth = throwItemList.back()->gameObject->depth + 1;
        throwItemList.push_back(object.Get<ThrowItemEffectBase>());
        throwItemList.back()->Play(*this, thrower, AnchorOf(targetPlayerIndex), isTargetRightSide,
                                   isThrowByMe);
    });
}

GameObject& ThrowItemController::AnchorOf(int playerIndex) const {
    return *playerAnimParent[playerInfoController->PositionOf(static_cast<MyColour>(playerIndex))];
}

}  // namespace hangars

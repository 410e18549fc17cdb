// The menu's requests to the zone, and where their replies go.
#include <fmt/core.h>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "game/menu/dialogs/DialogFreeCoin.h"
#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIShop.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/TreasureBoxController.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"

namespace hangars {

using rules::ServerConstants;
using rules::ServerKeys;

// A false return means nothing went out. The callers differ in what they do then: some ask for a
// new login, while others let the request drop.
bool MainMenuSFSController::SendToZone(std::string_view command, net::Object parameters) {
    if (!IsLoggedIn()) return false;
    smartFox->SendExtensionRequest(command, std::move(parameters));
    return true;
}

// Both pending fields are cleared first, so a claim that goes out now leaves nothing of an earlier
// unsent one behind. `type` is taken by value, so the clear cannot empty it even if a caller
// passes addFreeCoinsType itself.
void MainMenuSFSController::AddFreeCoins(bool reconnectIfNeeded, std::string type, int coins) {
    addFreeCoinsType.clear();
    addFreeCoinsCount = 0;
    const bool isSent = SendToZone(
        ServerConstants::ADD_FREE_COINS,
        net::Object().PutString(ServerKeys::kFreeCoinKind, type).PutInt(ServerKeys::kCoins, coins));
    // An unsent claim without `reconnectIfNeeded` is forgotten, as the pending fields stay
    // cleared.
    if (isSent || !reconnectIfNeeded) return;

    // The claim is stored before the connection is retried, so that it is already in place when
    // the login's follow-up looks for it.
    addFreeCoinsType = std::move(type);
    addFreeCoinsCount = coins;
    RetryConnection(ReConnectionType::DailyAward, /*forceReconnect=*/false);
}

void MainMenuSFSController::TreasureBoxTakeCoins(bool needReconnect) {
    Log("TreasureBoxTakeCoins");
    SendTreasureBoxRequest(ServerConstants::TREASURE_BOX_TAKE, ReConnectionType::TreasureBoxTakeCoin,
                           needReconnect);
}

void MainMenuSFSController::TreasureBoxResetCountDown(bool needReconnect) {
    Log("TreasureBoxResetCountDown");
    SendTreasureBoxRequest(ServerConstants::TREASURE_BOX_RESET, ReConnectionType::TreasureBoxResetCountDown,
                           needReconnect);
}

void MainMenuSFSController::SendTreasureBoxRequest(std::string_view code, ReConnectionType followUp,
                                                   bool needReconnect) {
    // Drops a follow-up left from an earlier attempt. Only the retry below names a new one.
    reconnectionType = ReConnectionType::General;
    // The command is the prefix and the code joined, whereas OnExtensionResponse compares the
    // reply with the bare code.
    if (SendToZone(fmt::format("{}{}", ServerConstants::ACT_TREASURE_BOX, code))) {
        return treasureBoxController->AwaitAnswer();
    }
    if (needReconnect) {
        RetryConnection(followUp, /*forceReconnect=*/false);
    } else {
        // Nothing was sent and no login was asked for, so no answer will come to end the wait. The
        // flag has to be dropped here.
        treasureBoxController->isWaitingServerResponse = false;
    }
}

// The result of the send is ignored: without a login the claim is dropped, and no reconnection
// follows.
void MainMenuSFSController::TryNormalDailyRewardClaim() {
    Log("Normal Reward Claim");
    SendToZone(std::string(ServerConstants::ACT_DAILYREWARD) + ServerConstants::DAILYREWARD_NORMAL_CLAIM);
}

void MainMenuSFSController::TryDoubleDailyRewardClaim() {
    Log("Double Reward Claim");
    SendToZone(std::string(ServerConstants::ACT_DAILYREWARD) + ServerConstants::DAILYREWARD_DOUBLE_CLAIM);
}

void MainMenuSFSController::RefreshPlayerCount() { SendToZone(ServerConstants::GET_USER_COUNT); }

// Only the free coins reply ends here. Treasure box and daily reward replies are handled and then
// still go on to the page check below.
void MainMenuSFSController::OnExtensionResponse(const net::Event& evt) {
    if (evt.cmd == ServerConstants::ADD_FREE_COINS) return OnAddFreeCoinsResponse(evt.params);

    if (evt.cmd == ServerConstants::TREASURE_BOX_TAKE) {
        Log("OnTreasureBoxTakeCoinsResponse");
        if (treasureBoxController) treasureBoxController->OnTreasureBoxTakeCoinsResponse(evt.params);
    } else if (evt.cmd == ServerConstants::TREASURE_BOX_RESET) {
        Log("OnTreasureBoxResetCountDownResponse");
        if (treasureBoxController) treasureBoxController->OnTreasureBoxResetCountDownResponse(evt.params);
    } else if (evt.cmd == ServerConstants::DAILYREWARD_NORMAL_CLAIM) {
        Log("Daily Reward Claim Response");
    }

    // The page is the one in front when the reply arrives, which need not be the one that was open
    // when the request left.
    const GamePage page = gameUtil->CurrentPageType();
    if (page == GamePage::Friend4X) guiFriend4X->OnExtensionResponse(evt);
    if (page == GamePage::JoinRoom) guiJoinRoom->OnExtensionResponse(evt);
}

// With neither place open, the coins arrive with the next login.
void MainMenuSFSController::OnAddFreeCoinsResponse(const net::Object& params) {
    if (params.IsEmpty()) return;
    const std::string& type = params.GetString(ServerKeys::kFreeCoinKind);
    // The count comes from the network, so it is bounded before either receiver sees it.
    const int coins = rules::BoundCoinsAtOnce(params.GetInt(ServerKeys::kCoins));
    const bool isGranted = params.GetBool(ServerKeys::kIsGranted);
    // The shop is asked first, so with both open only the shop gets the result. A refusal is
    // passed on too, through `isGranted`.
    if (guiShop->gameObject->ActiveSelf()) {
        guiShop->AddFreeCoinsToServerResult(type, coins, isGranted);
    } else if (dialogFreeCoin->gameObject->ActiveSelf()) {
        dialogFreeCoin->AddFreeCoinsToServerResult(type, coins, isGranted);
    }
}

}  // namespace hangars

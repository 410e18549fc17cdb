// The login and what follows it, and what the player sees of the connection.
#include "game/online/MainMenuSFSController.h"

#include <algorithm>
#include <array>

#include "engine/GameObject.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/FreeCoinOffers.h"
#include "game/menu/pages/GUIFriend.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/online/SmartFoxController.h"
#include "game/online/TreasureBoxController.h"
#include "game/screens/DialogLoading.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/MyCommon.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "rules/Bounds.h"
#include "rules/Nickname.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerKeys;

// Takes the menu through a login and then carries out what the player had asked for before the
// connection was there. RetryConnection stores that request in reconnectionType,
// GetInfoAfterLoggedIn stores the account and builds the player, and RunFollowUp takes the request
// and starts it. The account has to be read first, because the player and the check of coins for a
// room depend on it. If the connection is lost, the loading dialog and the gate are taken down,
// and a player who was waiting is offered another try with the same request.
constexpr float kLoginEventDelay = 0.5F;

}  // namespace

void MainMenuSFSController::Awake() { gameUtil = &GameUtil::GetInstance(); }

void MainMenuSFSController::Start() {
    SmartFoxController* smartFoxController = gameUtil->GetSmartFoxController();
    if (smartFoxController) smartFoxController->RefreshOnlineHandler(this, nullptr);
    // The client can be null here, so IsLoggedIn tests the pointer before asking for the
    // connection.
    smartFox = gameUtil->smartFox;
}

void MainMenuSFSController::RetryConnection(ReConnectionType type, bool forceReconnect) {
    // Stored before the connection is tried, since RunFollowUp reads it after the login. It stays
    // set when the attempt fails, so a retry still knows what was wanted.
    reconnectionType = type;
    gameUtil->isLastGameLocal = false;  // The player has asked for this, and must hear of a failure.
    // A page can ask on its first frame, which may come before this handler's.
    if (SmartFoxController* connection = gameUtil->GetSmartFoxController()) {
        connection->RetryConnection(forceReconnect);
    }
}

std::string MainMenuSFSController::GetServerAddress() const {
    const SmartFoxController* connection = gameUtil->GetSmartFoxController();
    return connection ? connection->GetServerAddress() : "";
}

bool MainMenuSFSController::IsLoggedIn() const {
    return smartFox && smartFox->IsConnected() && gameUtil->isLoggedIn;
}

bool MainMenuSFSController::IsJoinRoomActive() const { return guiJoinRoom->gameObject->ActiveSelf(); }

void MainMenuSFSController::GetInfoAfterLoggedIn(const net::Object& loginOutData) {
    // Must come first: it settles myNickName, from which the player below is built.
    ReadAccountData(loginOutData);
    gameUtil->isLoggedIn = true;

    const std::string photoId = loginOutData.ContainsKey(ServerKeys::kPhotoId)
                                    ? loginOutData.GetString(ServerKeys::kPhotoId)
                                    : GameUtil::DEFAULT_PHOTO;
    const auto me = std::make_shared<Player>(0, gameUtil->myId, gameUtil->myNickName, photoId, /*version=*/0);
    gameUtil->me = me;
    PrefsUtil::SaveValue(PrefsUtil::Nickname, me->nickname);
    // Records and coins have to be in place before RunFollowUp, which may compare the coins with
    // what a room requires.
    me->SetGameRecords(loginOutData, /*byId=*/false);
    me->SetCoins(loginOutData, /*byId=*/false);
    if (loginOutData.ContainsKey(ServerKeys::kRoomGroups))
        gameUtil->UpdateAvailableZones(loginOutData.GetStringArray(ServerKeys::kRoomGroups));

    // The menu needs the request while it is still set; RunFollowUp puts it back to General.
    guiMainMenu->AfterLoggedIn(me.get(), reconnectionType);
    RunFollowUp();
    StartRoutine(TrackPeople());
    // The ID is stored only while no original one is known, so a later login with another ID does
    // not replace it.
    if (!gameUtil->myId.empty() && gameUtil->GetOriginalPID().empty()) {
        PrefsUtil::SaveValue(PrefsUtil::OriginalPID, gameUtil->myId, kEncrypted);
    }
}

void MainMenuSFSController::ReadAccountData(const net::Object& data) {
    // A nickname that the settings page would not take is not taken from the server either.
    const std::string& nickname = data.GetString(ServerKeys::kNickname);
    // A refused name falls back to the one saved on this device, which GetInfoAfterLoggedIn then
    // saves again.
    gameUtil->myNickName = rules::FindNicknameFault(nickname) == rules::NicknameFault::None
                               ? nickname
                               : PrefsUtil::GetString(PrefsUtil::Nickname);
    // From here on, a value missing from the answer leaves the present one as it is, so a shorter
    // answer does not reset the account.
    if (data.ContainsKey(ServerKeys::kServerVersion))
        gameUtil->serverVersion = data.GetString(ServerKeys::kServerVersion);
    if (data.ContainsKey(ServerKeys::kPlayerCount))
        guiMainMenu->RefreshPlayerCount(data.GetInt(ServerKeys::kPlayerCount));
    if (data.ContainsKey(ServerKeys::kIsAdFree))
        AdsUtil::GetInstance().displayAds = !data.GetBool(ServerKeys::kIsAdFree);
    // The eggs key alone decides whether all four counts are replaced. Their order matters,
    // because a purchase adds to this list by item number.
    if (data.ContainsKey(ServerKeys::kEggs)) {
        gameUtil->throwItemsCountList = {rules::BoundCount(data.GetInt(ServerKeys::kEggs)),
                                         rules::BoundCount(data.GetInt(ServerKeys::kBombs)),
                                         rules::BoundCount(data.GetInt(ServerKeys::kDung)),
                                         rules::BoundCount(data.GetInt(ServerKeys::kTomatoes))};
    }
    gameUtil->CheckedDays = data.GetInt(ServerKeys::kCheckedDays, gameUtil->CheckedDays);
    if (data.ContainsKey(ServerKeys::kFreeCoinAmounts)) {
        const net::Object& amounts = data.GetObject(ServerKeys::kFreeCoinAmounts);
        for (const char* code :
             {FreeCoinOffers::kBankruptHelp, FreeCoinOffers::kDailyAward, FreeCoinOffers::kLikeReward}) {
            // Once the group of amounts is present, all three are overwritten, each limited by
            // BoundCoinsAtOnce.
            gameUtil->freeCoinAmounts[code] = rules::BoundCoinsAtOnce(amounts.GetInt(code));
        }
    }
    if (data.ContainsKey(ServerKeys::kDailyRewardAmounts)) {
        const std::vector<int>& days = data.GetIntArray(ServerKeys::kDailyRewardAmounts);
        // The week is taken whole or not at all: a list of six days changes nothing, and seven
        // replace all the amounts.
        if (std::array<int, 7> amounts{}; days.size() == amounts.size()) {
            std::ranges::transform(days, amounts.begin(), rules::BoundCoinsAtOnce);
            gameUtil->dailyRewardAmounts = amounts;
        }
    }
}

void MainMenuSFSController::RunFollowUp() {
    // The request is taken and reset in one step, so a later login does not carry it out again.
    const ReConnectionType followUp = std::exchange(reconnectionType, ReConnectionType::General);
    // A quick match that has put the gate up waits behind it for this login, but a request made before the
    // gate covered the screen can have taken its place. Nothing would then lead on from the gate.
    if (followUp != ReConnectionType::PlayOnlineOnReconnected && IsWaitingBehindGate())
        guiGate->HideGate(/*isImmediately=*/false);
    // Requests that could reconnect by themselves are called with that argument false; otherwise a
    // failure here could start another login and lead back to this switch.
    switch (followUp) {
        case ReConnectionType::DailyAward:
            return AddFreeCoins(/*reconnectIfNeeded=*/false, addFreeCoinsType, addFreeCoinsCount);
        case ReConnectionType::PlayWithFriend:
            return guiFriend->InviteToPlay(/*shouldReconnect=*/false);
        case ReConnectionType::ClickOnlineAfterConnected:
            return guiMainMenu->BtnOnlineClicked();
        case ReConnectionType::PlayOnlineOnReconnected:
            return PlayOnlineOnReconnected();
        case ReConnectionType::TreasureBoxTakeCoin:
            return TreasureBoxTakeCoins(/*needReconnect=*/false);
        case ReConnectionType::TreasureBoxResetCountDown:
            return TreasureBoxResetCountDown(/*needReconnect=*/false);
        case ReConnectionType::General:
        case ReConnectionType::PlayAgain:
            return;
    }
}

Routine MainMenuSFSController::TrackPeople() {
    co_await Seconds(kLoginEventDelay);
    // Tested after the wait, so that it is the state at the time of sending that counts.
    if (!gameUtil->hasInitedFirebase || !gameUtil->me) co_return;
    platform::Platform::Get().analytics->SetUserId(gameUtil->me->id);
    gameUtil->TrackEvent("login",
                         {{"user_id", gameUtil->me->id}, {"version", MyCommon::CurrentVersionString}});
}

void MainMenuSFSController::PlayOnlineOnReconnected() {
    // The menu forgets the matchmaking page's attempt when a failed connection brings it up. A match that
    // still waits for this player is found again, as the Online button finds it.
    const int lastType =
        gameUtil->isRejoin ? -1 : guiMainMenu->GotLastRoomData(/*checkAutoRejoinOnQuitGame=*/false);
    // A type of 0 or more names a match to return to, and -1 means none is looked for. An open
    // matchmaking page goes on with its own search instead.
    if (lastType >= 0 && !IsJoinRoomActive())
        return guiMainMenu->AutoRejoinGame(static_cast<GameType>(lastType));

    // Without a chosen room group nothing is required. With 100 required, 80 coins bring up the
    // message and exactly 100 pass.
    const int required = gameUtil->currentRoomGroup ? gameUtil->currentRoomGroup->coinsRequired : 0;
    if (!gameUtil->me || gameUtil->me->coins < required) {
        // The gate stays up until the player answers the message; only then is it hidden and the
        // menu brought back.
        dialogMessage->Show({.message = "coins_not_enough", .onFirst = [this] {
                                 guiGate->HideGate(/*isImmediately=*/false);
                                 guiMainMenu->ReplaceCurrentPage();
                             }});
    } else if (IsJoinRoomActive()) {
        // The page is already open, so its search is started directly instead of switching to the
        // page again.
        guiJoinRoom->StartJoinRoomProcess();
    } else {
        // A failed connection on the way here has taken the gate down.
        guiGate->ShowGate(/*isImmediately=*/guiGate->gameObject->ActiveSelf());
        guiJoinRoom->ReplaceCurrentPage();
    }
}

void MainMenuSFSController::OnConnectionLost() {
    // This has to be read before GiveUpWaiting, which hides both things it looks at. A loss that
    // nobody was waiting on brings up no message.
    const bool wasWaiting = dialogLoading->gameObject->ActiveSelf() || IsWaitingBehindGate();
    GiveUpWaiting();
    if (wasWaiting) ShowServerErrorMessage(ui::Localize("fail_to_connect"), /*reconnectOnOk=*/true);
}

// The matchmaking page looks after the gate itself.
bool MainMenuSFSController::IsWaitingBehindGate() const {
    return gameUtil->isOnline && guiGate->gameObject->ActiveSelf() && !IsJoinRoomActive();
}

void MainMenuSFSController::GiveUpWaiting() {
    HideDialogLoading();
    // Otherwise the treasure box would go on waiting for an answer that the lost connection can no
    // longer bring.
    if (treasureBoxController) treasureBoxController->isWaitingServerResponse = false;
    if (!IsWaitingBehindGate()) return;

    guiGate->HideGate(/*isImmediately=*/false);
    // The matchmaking page switches itself off while it waits for a new connection.
    const GUIBase* page = gameUtil->currentGamePage;
    // With no active page, hiding the gate would uncover an empty screen, so the main menu is
    // switched on.
    if (!page || !page->gameObject->ActiveSelf()) guiMainMenu->gameObject->SetActive(true);
}

void MainMenuSFSController::OnPausedEvent(float secondsPaused) {
    if (gameUtil->CurrentPageType() == GamePage::JoinRoom) guiJoinRoom->OnPausedEvent(secondsPaused);
}

void MainMenuSFSController::ShowDialogLoading() {
    // The gate already covers the screen, so no loading dialog is put up with it, and one that is
    // already showing is not started again.
    if (dialogLoading->gameObject->ActiveSelf() || guiGate->gameObject->ActiveSelf()) return;
    dialogLoading->ShowDialog(/*_immediately=*/true);
}

void MainMenuSFSController::HideDialogLoading() { dialogLoading->HideDialog(/*immediately=*/true); }

void MainMenuSFSController::ShowServerErrorMessage(const std::string& message, bool reconnectOnOk) {
    if (!reconnectOnOk) return dialogMessage->Show({.text = message});
    // The pending request is handed back unchanged: if it was PlayWithFriend, pressing the first
    // button leads through a new login to InviteToPlay.
    dialogMessage->Show({.text = message, .buttons = {"ok", "cancel"}, .onFirst = [this] {
                             RetryConnection(reconnectionType, /*forceReconnect=*/true);
                         }});
}

void MainMenuSFSController::ShowNoInternetConnectionMessage() {
    // Away from the matchmaking page the button only closes the message. On it, the menu is
    // brought in before the gate is hidden, so the gate opens on the menu.
    dialogMessage->Show({.message = "no_connection", .onFirst = [this] {
                             if (!IsJoinRoomActive()) return;
                             guiJoinRoom->SwitchPage(*guiMainMenu, /*isMoveToLeftSide=*/true);
                             guiGate->HideGate(/*isImmediately=*/false);
                         }});
}

void MainMenuSFSController::ShowLoginErrorMessage(const std::string& message) {
    // The finished text goes into the text field, whereas the message field is given keys such as
    // no_connection.
    dialogMessage->Show({.title = "alert_title", .text = message});
}

void MainMenuSFSController::OnModeratorMessage(const net::Event& evt) {
    dialogTopMessage->ShowOnTop({.title = "attention", .text = evt.message});
}

}  // namespace hangars

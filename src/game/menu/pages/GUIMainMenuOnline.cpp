/*
 * Takes the player from the front page to online play, and also serves the developer's server line
 * and the social login. Without a login or any room groups, the online button asks for a
 * connection first. A completed login ends in RedirectPage, which tries three things in order:
 * resuming after a lost connection, rejoining the last match, and opening the page that the last
 * scene asked for. The requests wait in gameUtil and are cleared as they are taken up, so that
 * each one acts once.
 */
#include "engine/GameObject.h"
#include "game/entity/Player.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/menu/pages/GUIShop.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogLoading.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "game/services/APIUtil.h"
#include "game/services/FacebookController.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "rules/board/Board.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// Callers test for 0 or more, so a game type whose value is 0 still counts as a match to rejoin.
constexpr int kNothingToRejoin = -1;
constexpr int kOnlineTakeOff = 3;  // On 2, 4 or 6.
constexpr float kNewsDelay = 1;
constexpr float kServerInfoSeconds = 30;

}  // namespace

void GUIMainMenu::BtnOnlineClicked() {
    PlayClick();
    gameUtil->isLastGameLocal = false;
    // A login that has brought no room groups is treated like no login at all. This return comes
    // before isOnline or the save is touched.
    if (!gameUtil->isLoggedIn || gameUtil->availableRoomGroups.empty()) {
        return mainMenuSFSController->RetryConnection(ReConnectionType::ClickOnlineAfterConnected,
                                                      /*forceReconnect=*/false);
    }

    gameUtil->isOnline = true;
    gameUtil->SetTakeOffNumbers(kOnlineTakeOff);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::MapID, rules::kClassicBoard);
    if (const int lastType = GotLastRoomData(/*checkAutoRejoinOnQuitGame=*/false); lastType >= 0) {
        return AutoRejoinGame(static_cast<GameType>(lastType));
    }
    // An earlier AutoRejoinGame may have left this true, and the rooms page must not start with
    // it.
    gameUtil->isRejoin = false;
    SlideFromFrontTo(*guiRooms);
}

void GUIMainMenu::AfterLoggedIn(const Player* player, ReConnectionType reconnectionType) {
    // Without a player the labels keep what LoadMyInfoLocally put there.
    if (player) {
        lblPlayerName->SetText(player->NickName());
        lblCoins->SetText(gameUtil->GetCoinsStr(player->coins, /*withUnit=*/true));
    }
    // Has to run before the redirect. OpenTargetPage resets the target to MainMenu, and the
    // reminder would then take a player bound for another page for one who stays here.
    if (reconnectionType == ReConnectionType::General) RemindOfDailyAward();
    RedirectPage();
}

void GUIMainMenu::RemindOfDailyAward() {
    // A start count of 0 or 1 brings no reminder, so the earliest one comes at a count of 2. The
    // flag set below keeps later logins from asking again.
    if (gameUtil->displayedDailyAwardReminder || gameUtil->targetMainMenuScenePage != GamePage::MainMenu ||
        PrefsUtil::GetInt(PrefsUtil::StartedTimes, 0) <= 1 || !gameUtil->HasDailyAward()) {
        return;
    }
    gameUtil->displayedDailyAwardReminder = true;
    dialogMessage->Show({.title = "fc_signin_award",
                         .message = "fc_signin_award_desc",
                         .buttons = {"yes", "no"},
                         .onFirst = [this] {
                             GoToShop();
                             guiShop->ChangeTab(ShopPage::Daily);
                         }});
}

void GUIMainMenu::RedirectPage() {
    // Without a connection nothing is used up: the requests in gameUtil and a held gate wait for
    // the next call, which comes from AfterLoggedIn.
    if (gameUtil->IsConnected()) GoOnFromHere();

    const APIUtil& api = APIUtil::GetInstance();
    if (gameUtil->targetMainMenuScenePage == GamePage::MainMenu && api.hasPendingNews && api.HasNews()) {
        StartRoutine(ShowNewsLater());
    }
}

void GUIMainMenu::GoOnFromHere() {
    // Cleared ahead of the early returns. Left set, it would make a later call open the gate on
    // account of a scene load that is long over.
    const bool wasHoldingGate = std::exchange(isHoldingGate_, false);
    // The flag must be down before the call, since BtnOnlineClicked may reconnect and the login
    // then leads back here. With the flag still up, that would repeat.
    if (std::exchange(gameUtil->rejoinAfterConnectionLost, false)) return BtnOnlineClicked();

    if (const int lastType = GotLastRoomData(/*checkAutoRejoinOnQuitGame=*/true); lastType >= 0) {
        gameUtil->isLastGameLocal = false;
        return AutoRejoinGame(static_cast<GameType>(lastType));
    }
    OpenTargetPage();
    // No other page has come up that would open the gate.
    if (wasHoldingGate && gameObject->ActiveSelf()) guiGate->HideGate(/*isImmediately=*/false);
}

void GUIMainMenu::OpenTargetPage() {
    // The target is used up even when it names a page not handled below, so the next login stays
    // on the front page unless a new target is set.
    const GamePage target = std::exchange(gameUtil->targetMainMenuScenePage, GamePage::MainMenu);
    if (target != GamePage::JoinRoom && target != GamePage::Rooms) return;

    gameUtil->isLastGameLocal = false;
    if (target == GamePage::JoinRoom) {
        guiJoinRoom->ReplaceCurrentPage();
    } else {
        guiRooms->ReplaceCurrentPage();
    }
}

// A login can complete while another page is up, and then that is the one to leave.
void GUIMainMenu::SlideFromFrontTo(GUIBase& page) {
    GUIBase& front = *gameUtil->currentGamePage;
    // If the wanted page is already in front, there is nothing to slide.
    if (&front != &page) front.SwitchPage(page, /*isMoveToLeftSide=*/true);
}

Routine GUIMainMenu::ShowNewsLater() {
    co_await Seconds(kNewsDelay);
    ShowNews();
}

int GUIMainMenu::GotLastRoomData(bool checkAutoRejoinOnQuitGame) {
    // All three pieces are needed. A valid room ID with an empty room name gives -1, and so does a
    // complete set with no game type saved, through the default value.
    const bool canRejoin = gameUtil->GetLastRoomID(/*checkTime=*/true, checkAutoRejoinOnQuitGame) >= 0 &&
                           !PrefsUtil::GetString(PrefsUtil::LastRoomName).empty() &&
                           !OnlineSaveUtil::GetString(OnlineSaveUtil::ServerGroupID).empty();
    return canRejoin ? OnlineSaveUtil::GetInt(OnlineSaveUtil::LastGameType, kNothingToRejoin)
                     : kNothingToRejoin;
}

void GUIMainMenu::AutoRejoinGame(GameType gametype) {
    gameUtil->SetTakeOffNumbers(kOnlineTakeOff);
    // Written before the slide, so that the join page finds the match type and the rejoin flag in
    // place when it comes up.
    gameUtil->isRejoin = true;
    gameUtil->gameType = gametype;
    // A gate that is up already would uncover the menu by sliding in again.
    guiGate->ShowGate(/*isImmediately=*/guiGate->gameObject->ActiveSelf());
    SlideFromFrontTo(*guiJoinRoom);
}

void GUIMainMenu::RefreshPlayerCount(int playerCount) {
    // Outside a developer build the text is empty, which clears the label. In one, a count of 12
    // gives a first line that begins with "12 - ".
    gameUtil->playerCountStr = gameUtil->isDeveloperVersion
                                   ? fmt::format("{} - {}\nServer: {}", playerCount, gameUtil->serverVersion,
                                                 mainMenuSFSController->GetServerAddress())
                                   : "";
    lblServerInfo->SetText(gameUtil->playerCountStr);
}

Routine GUIMainMenu::RefreshServerInfo() {
    // The wait comes first, so the first refresh is 30 seconds after the start. Outside a
    // developer build the routine ends at once.
    while (gameUtil->isDeveloperVersion) {
        co_await Seconds(kServerInfoSeconds);
        RefreshServerInfoNow();
    }
}

void GUIMainMenu::RefreshServerInfoNow() {
    // A hidden page or a logged-out player skips this round, but the loop above keeps running.
    if (gameUtil->isLoggedIn && gameObject->ActiveSelf()) mainMenuSFSController->RefreshPlayerCount();
}

void GUIMainMenu::BtnFacebookClicked() {
    ClickThen(*this, [this] {
        dialogLoading->ShowDialog(/*_immediately=*/true);
        if (FacebookController* facebook = gameUtil->GetFacebookController()) facebook->Login(this);
        gameUtil->TrackEvent("Facebook_Login_Clicked");
    });
}

void GUIMainMenu::FacebookLoginResult(int resultCode) {
    const bool hasSucceeded = resultCode == kLoginSucceeded;
    if (hasSucceeded) {
        // The loading dialog stays up here while the connection is made afresh. Only the other
        // branch hides it.
        mainMenuSFSController->RetryConnection(ReConnectionType::General, /*forceReconnect=*/true);
    } else {
        dialogLoading->HideDialog(/*immediately=*/true);
        platform::Platform::Get().messageBox.Show(
            {.title = "Facebook",
             .text = ui::Localize(resultCode == kLoginFailed ? "sn_login_error" : "sn_login_cancelled"),
             .buttons = {ui::Localize("ok")},
             .cancellable = true});
    }
    gameUtil->TrackEvent("Facebook_Login", "result", hasSucceeded ? "Success" : "Fail");
}

void GUIMainMenu::FacebookLogout() {
    if (FacebookController* facebook = gameUtil->GetFacebookController()) facebook->Logout(this);
}

}  // namespace hangars

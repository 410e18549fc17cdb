/*
 * Takes a friend's ID, checks it and sends the invitation, reconnecting first if need be. The
 * accepted ID is kept in friendID, so InviteToPlay can be called again without reading the field,
 * and in the preferences, from which OnEnable fills the field next time.
 */
#include "game/menu/pages/GUIFriend.h"

#include "game/menu/pages/GUIFriend4XLobby.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/online/MainMenuSFSController.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "game/services/PrefsUtil.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr int kReservedIds = 100;

}  // namespace

void GUIFriend::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::Friend;
}

// While it is empty the field shows its hint.
void GUIFriend::OnEnable() {
    GUIBase::OnEnable();
    lblSearchKey->SetText(PrefsUtil::GetString(PrefsUtil::LastFriendID));
}

void GUIFriend::Start() {
    GUIBase::Start();
    lblMyID->SetText(gameUtil->myId);
}

void GUIFriend::Update() {
    if (PageBackKeyReleased()) BtnBackClicked();
}

void GUIFriend::BtnBackClicked() { PressToSwitchPage(*guiRooms, /*isMoveToLeftSide=*/false); }

void GUIFriend::OnClick4XMode() {
    if (!isSwitchingPage) SwitchPage(*guiFriend4XLobby, /*isMoveToLeftSide=*/true);
}

void GUIFriend::BtnSearchClicked() {
    Press([this] { CheckIdAndInvite(); });
}

bool GUIFriend::IsValidId(std::string_view id) {
    // Text that is no number counts as 0 and fails. At the right length, 100 is still refused and
    // 101 is the first number accepted.
    return id.size() == kIdLength && ParseWholeNumber(id).value_or(0) > kReservedIds;
}

void GUIFriend::CheckIdAndInvite() {
    const std::string id = lblSearchKey->Text();
    if (!IsValidId(id)) return ShowMessageDialog(ui::Localize("userid_empty"));
    if (id == gameUtil->GetMySavedId()) return ShowMessageDialog(ui::Localize("cannot_vs_self"));

    PrefsUtil::SaveValue(PrefsUtil::LastFriendID, id);
    friendID = id;
    InviteToPlay(/*shouldReconnect=*/true);
}

void GUIFriend::InviteToPlay(bool shouldReconnect) {
    if (friendID.empty()) return ShowMessageDialog(ui::Localize("userid_empty"));

    if (gameUtil->IsConnected()) {
        // A friend game belongs to no room group, so one left from earlier is cleared. This and
        // the game type are set before the invitation goes out, since InitMeParams reports the
        // type to the server.
        gameUtil->currentRoomGroup = nullptr;
        gameUtil->gameType = GameType::FriendInvitor;
        mainMenuSFSController->InviteFriendToPlay(friendID);
        gameUtil->TrackEvent("Friend_Start_Game");
    } else if (shouldReconnect) {
        mainMenuSFSController->RetryConnection(ReConnectionType::PlayWithFriend, /*forceReconnect=*/false);
    }
}

void GUIFriend::ShowMessageDialog(const std::string& message) { dialogMessage->Show({.text = message}); }

}  // namespace hangars

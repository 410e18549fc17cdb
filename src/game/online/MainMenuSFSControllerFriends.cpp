// Finding a friend, invitations, and the word from an opponent who wants to play again.
#include "engine/Log.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/pages/GUIFriend.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/online/MainMenuSFSController.h"
#include "game/online/PeerText.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "net/Client.h"
#include "rules/ServerConstants.h"
#include "ui/Localization.h"

namespace hangars {

void MainMenuSFSController::InviteFriendToPlay(const std::string& friendID) {
    if (!friendID.empty() && smartFox) smartFox->FindUsers(friendID, /*limit=*/1);
}

void MainMenuSFSController::OnUserFindResult(const net::Event& evt) {
    if (evt.users.empty()) return dialogMessage->Show({.message = "fd_not_online"});
    // The player may have left the friend page while the server was looking.
    if (gameUtil->gameType != GameType::FriendInvitor || gameUtil->currentGamePage != guiFriend) return;

    guiJoinRoom->Friend = evt.users.front();
    guiGate->ShowGate(/*isImmediately=*/true);
    guiGate->SetMessage(ui::Localize("loading"));
    guiFriend->SwitchPage(*guiJoinRoom, /*isMoveToLeftSide=*/true);
}

void MainMenuSFSController::OnInvitation(const net::Event& evt) {
    const net::Invitation& invitation = evt.invitation;
    if (invitation.id < 0) return Log("invitation is null");
    if (gameUtil->CurrentPageType() == GamePage::JoinRoom) return RejectInvitation(invitation);

    dialogMessage->Show({.title = "fd_ivt_play_title",
                         .text = CleanPeerText(invitation.params.GetString(rules::ServerKeys::kNickname)),
                         .message = "fd_invited_msg",
                         .buttons = {"ok", "cancel"},
                         .onFirst = [this, invitation] { AcceptInvitation(invitation); },
                         .onSecond = [this, invitation] { RejectInvitation(invitation); }});
}

void MainMenuSFSController::AcceptInvitation(const net::Invitation& invitation) {
    // Matchmaking can have begun while the question stood.
    if (gameUtil->CurrentPageType() == GamePage::JoinRoom) return RejectInvitation(invitation);

    if (IsLoggedIn()) smartFox->ReplyToInvitation(invitation, net::InvitationReply::Accept);
    gameUtil->gameType = GameType::FriendInvitee;
    gameUtil->currentRoomGroup = std::make_shared<RoomGroup>(RoomGroup::ForFriends(/*playerRequired=*/2));
    guiJoinRoom->Invitation = invitation;
    if (GUIBase* page = gameUtil->currentGamePage) page->SwitchPage(*guiJoinRoom, /*isMoveToLeftSide=*/true);
}

void MainMenuSFSController::RejectInvitation(const net::Invitation& invitation) {
    if (IsLoggedIn()) smartFox->ReplyToInvitation(invitation, net::InvitationReply::Refuse);
}

// A friend who accepts simply turns up in the room.
void MainMenuSFSController::OnInvitationReply(const net::Event& evt) {
    if (evt.reply != net::InvitationReply::Accept) guiJoinRoom->FriendPlayInvitationRejected(&evt.user);
}

void MainMenuSFSController::OnInvitationReplyError(const net::Event& /*evt*/) {
    Log("on invitation reply error");
}

// Player ids are public, so the room is taken only from the opponent of the match just played, and only while
// the two are agreeing on another.
void MainMenuSFSController::OnPrivateMessage(const net::Event& evt) {
    const net::User* myself = smartFox ? smartFox->MySelf() : nullptr;
    const bool isPlayingAgain =
        gameUtil->gameType == GameType::PlayAgainInvitor || gameUtil->gameType == GameType::PlayAgainInvitee;
    const bool isFromOpponent = gameUtil->replayOpponentID >= 0 && evt.user.id == gameUtil->replayOpponentID;
    if (myself && evt.user.id != myself->id && evt.message == rules::ServerConstants::PLAYAGAIN_ROOM &&
        isPlayingAgain && isFromOpponent && gameUtil->CurrentPageType() == GamePage::JoinRoom) {
        guiJoinRoom->OnPlayAgainRoomInfoReceived(evt.params);
    }
}

}  // namespace hangars

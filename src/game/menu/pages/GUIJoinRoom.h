#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Required.h"
#include "game/screens/GUIBase.h"
#include "net/Event.h"

namespace hangars {

namespace net {
class Client;
}

class DialogMessage2;
class GUIFriend;
class GUIGate;
class GUIMainMenu;
class GUIRooms;
class MainMenuSFSController;

// The matchmaking page. From behind the gate it gets the player a seat for whatever GameUtil::gameType names,
// or the old seat back, and then loads the match scene. Being switched on starts it. The menu scene owns it.
class GUIJoinRoom : public GUIBase {
public:
    // Forgets a rematch or a rejoin that came to nothing, so that the next match is not taken for one.
    static void ForgetAttempt();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    void StartJoinRoomProcess();
    void BtnBackClicked();
    Routine BtnBackClickedCoroutine();
    void ShowPublicMessage(const std::string& message);

    // What the menu's server handler passes on.
    void OnExtensionResponse(const net::Event& evt);
    void OnPausedEvent(float secondsPaused);
    void OnPlayAgainRoomInfoReceived(const net::Object& params);
    void FriendPlayInvitationRejected(const net::User* invitee);

    // The handler sets one of these before it opens the page for a friend game.
    std::optional<net::User> Friend;
    std::optional<net::Invitation> Invitation;

    Required<MainMenuSFSController> mainMenuSFSController{this, "mainMenuSFSController"};
    Required<GUIGate> guiGate{this, "guiGate"};
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<GUIRooms> guiRooms{this, "guiRooms"};
    Required<GUIFriend> guiFriend{this, "guiFriend"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};

    bool isJoiningRoom = true;  // The player has not backed out.

private:
    // Starting, and the check of my coins.
    Routine PrepareToJoinRoom();
    Routine ActivateBackButton();
    void RefreshMyRecords();
    void HandleGetMyRecord(const net::Object& params);
    void HandleInitGame(const net::Object& params);
    bool IsConnected() const;
    bool IsLoggedIn() const;

    // Giving up.
    void CancelJoinGame(bool resetTimer);
    void FailedToFindAMatch();
    void ShowConnectionFailedDialog();
    void ShowNoInternetConnectionMessage();
    void LeaveFor(GUIBase& page, bool isMoveToLeftSide);

    // Getting into a room (GUIJoinRoomRooms.cpp).
    void JoinRoom();
    void QuickJoinGame();
    void JoinRoomInvited();
    void JoinPlayAgainRoom();
    void CreateFriendRoom();
    void CreateReplayRoom();
    void CreateRoom();
    std::string GetGroupId() const;
    int RoomToLeave() const;
    void OnRoomJoin(const net::Event& evt);
    void OnRoomJoinError();
    void OnRoomCreated();
    void OnRoomCreationError(const net::Event& evt);
    void UnsubscribeJoinEvents();
    void UnsubscribeCreationEvents();

    // Once inside.
    void SendInitMeRequest();
    void SendToServer(std::string_view command, net::Object params);
    void SendFriendInvitation(const net::Room& room);
    void SendPlayAgainInviteeRoomInfo(int roomId);
    Routine ResendPlayAgainRoomInfo(int roomId);

    // Rejoining (GUIJoinRoomRejoin.cpp).
    void CheckRoomExist();
    Routine FindRoomWithDelay(std::string roomName, std::string groupId);
    void FindRoom(const std::string& roomName, const std::string& groupId);
    void OnRoomFindResult(const net::Event& evt);
    void RejoinLastRoom();
    void RejoinLastRoomNow();

    std::shared_ptr<net::Client> smartFox;
    bool isConnecting = false;  // The time allowed is running.
    float connectionTimeout = 0;
    float connectionTimeUsed = 0;

    std::string roomPassword;  // Of the room that this client created.
    int opponentToReplay = -1;
    int playAgainRoomID = net::kNoRoom;  // This and the next are the opponent's room.
    std::string playAgainRoomPassword;
    int resendPlayAgainRoomInfoTimes = 0;

    net::Subscription roomJoin_;
    net::Subscription roomJoinError_;
    net::Subscription roomAdd_;
    net::Subscription roomCreationError_;
    net::Subscription roomFindResult_;
};

}  // namespace hangars

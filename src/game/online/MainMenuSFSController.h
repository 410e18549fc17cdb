#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Required.h"
#include "game/online/OnlineEnums.h"
#include "net/Event.h"

namespace hangars {

namespace net {
class Client;
}

class DialogFreeCoin;
class DialogLoading;
class DialogMessage2;
class GameUtil;
class GUIFriend;
class GUIFriend4XLobby;
class GUIGate;
class GUIJoinRoom;
class GUIMainMenu;
class GUIShop;
class SmartFoxController;
class TreasureBoxController;

// The menu's side of the connection: it makes the player out of the login data, sends the menu's requests,
// passes replies on to the page in front and shows the connection's spinner and messages. The menu scene owns
// it, on an object named "MainMenuSFSController".
class MainMenuSFSController : public Component {
public:
    // Set by the scene.
    Required<GUIMainMenu> guiMainMenu{this, "guiMainMenu"};
    Required<GUIJoinRoom> guiJoinRoom{this, "guiJoinRoom"};
    Required<GUIGate> guiGate{this, "guiGate"};
    Required<GUIFriend> guiFriend{this, "guiFriend"};
    Required<GUIFriend4XLobby> guiFriend4X{this, "guiFriend4X"};
    Required<GUIShop> guiShop{this, "guiShop"};
    Required<DialogFreeCoin> dialogFreeCoin{this, "dialogFreeCoin"};
    Required<DialogLoading> dialogLoading{this, "dialogLoading"};
    Required<DialogMessage2> dialogMessage{this, "dialogMessage"};
    Required<DialogMessage2> dialogTopMessage{this, "dialogTopMessage"};
    Required<TreasureBoxController> treasureBoxController{this, "treasureBoxController"};

    std::shared_ptr<net::Client> smartFox;  // The connection controller keeps it current.

    void Awake() override;
    void Start() override;

    // Connecting and logging in.
    void RetryConnection(ReConnectionType type, bool forceReconnect);
    void GetInfoAfterLoggedIn(const net::Object& loginOutData);
    void PlayOnlineOnReconnected();
    void OnConnectionLost();
    // No login is coming: whatever stood waiting for one is released.
    void GiveUpWaiting();
    void OnPausedEvent(float secondsPaused);
    std::string GetServerAddress() const;

    // What the player is told. The messages are localized texts.
    void ShowDialogLoading();
    void HideDialogLoading();
    void ShowServerErrorMessage(const std::string& message, bool reconnectOnOk);
    void ShowNoInternetConnectionMessage();
    void ShowLoginErrorMessage(const std::string& message);
    void OnModeratorMessage(const net::Event& evt);

    // Requests to the zone and their replies (MainMenuSFSControllerZone.cpp).
    void AddFreeCoins(bool reconnectIfNeeded, std::string type, int coins);
    void TreasureBoxTakeCoins(bool needReconnect);
    void TreasureBoxResetCountDown(bool needReconnect);
    void TryNormalDailyRewardClaim();
    void TryDoubleDailyRewardClaim();
    void RefreshPlayerCount();
    void OnExtensionResponse(const net::Event& evt);

    // Other players (MainMenuSFSControllerFriends.cpp).
    void InviteFriendToPlay(const std::string& friendID);
    void OnUserFindResult(const net::Event& evt);
    void OnInvitation(const net::Event& evt);
    void OnInvitationReply(const net::Event& evt);
    void OnInvitationReplyError(const net::Event& evt);
    void OnPrivateMessage(const net::Event& evt);

private:
    bool IsLoggedIn() const;
    bool IsJoinRoomActive() const;
    bool IsWaitingBehindGate() const;
    void ReadAccountData(const net::Object& loginOutData);
    void RunFollowUp();
    Routine TrackPeople();

    // False when there is no login to send it with.
    bool SendToZone(std::string_view command, net::Object parameters = {});
    void SendTreasureBoxRequest(std::string_view code, ReConnectionType followUp, bool needReconnect);
    void OnAddFreeCoinsResponse(const net::Object& params);

    void AcceptInvitation(const net::Invitation& invitation);
    void RejectInvitation(const net::Invitation& invitation);

    GameUtil* gameUtil = nullptr;
    ReConnectionType reconnectionType = ReConnectionType::General;
    std::string addFreeCoinsType;  // This and the next are asked for after the next login.
    int addFreeCoinsCount = 0;
};

}  // namespace hangars

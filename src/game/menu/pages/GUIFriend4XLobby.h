#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Required.h"
#include "game/screens/GUIBase.h"
#include "net/Event.h"
#include "rules/GameType.h"

namespace hangars {

namespace net {
class Client;
}
namespace ui {
class Label;
}

class DialogMessage2;
class GUIRooms;
class LobbyPlayerInfo;

// The lobby of a four-player friend game. The host reads out the room's code and the guests type it; the
// server starts the match when the room is full. The menu scene owns it.
class GUIFriend4XLobby : public GUIBase {
public:
    static constexpr int kSeats = 4;
    static constexpr int kCodeLength = 12;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

    void BtnHostClick() { InitAsHost(); }
    void BtnJoinClick() { InitAsClient(); }
    void BtnBackClicked();

    void OnExtensionResponse(const net::Event& evt);
    // What stands between the name's first and second "_".
    static std::string GetRoomCode(std::string_view roomName);

    Required<GUIRooms> guiRooms{this, "guiRooms"};
    DialogMessage2* dialogMessage = nullptr;
    Required<GameObject> InitState{this, "InitState"};    // Host or join.
    Required<GameObject> ReadyState{this, "ReadyState"};  // In the room.
    Required<GameObject> LoadingUI{this, "LoadingUI"};
    Required<ui::Label> lblRoomCode{this, "lblRoomCode"};
    Required<ui::Label> lblInputRoomCode{this, "lblInputRoomCode"};  // The text of the input field.
    std::vector<LobbyPlayerInfo*> lobbyPlayerInfoList;

    std::map<std::string, net::Object> PlayerData;  // By player id, from the last lobby update.

private:
    void InitAsHost();
    void InitAsClient();
    // Whether a request can go out.
    bool BeginRequest(GameType role);
    void CreateRoom();
    void JoinRoom(const std::string& roomName);
    Routine LoadingThread(float seconds);
    void EndLoading();
    void Unsubscribe();

    void OnRoomCreated(const net::Event& evt);
    void OnRoomCreationError(const net::Event& evt);
    void SendInitMeRequest();
    void UpdateRoomUserUI();
    void HandleInitGame(const net::Object& params);

    std::shared_ptr<net::Client> smartFox;
    std::string roomPassword;
    bool loadingThread = false;  // The overlay is up, and no further request is made.
    net::Subscription roomJoin_;
    net::Subscription roomJoinError_;
    net::Subscription lateJoin_;  // Outlasts the page's visit.
};

}  // namespace hangars

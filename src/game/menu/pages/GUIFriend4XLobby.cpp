/*
 * Runs the page where four friends gather in one room. Hosting and joining both pass through
 * BeginRequest, which fills in the shared GameUtil state and subscribes to the room events before
 * a request goes out. A successful answer turns the page to its room view, and a failed one leads
 * back to the rooms page. From then on the server's extension messages drive it: lobby updates
 * redraw the seats, and the init message stores the start data, saves what a rejoin needs and
 * loads the game board.
 */
#include "game/menu/pages/GUIFriend4XLobby.h"

#include <algorithm>

#include "engine/Log.h"
#include "game/entity/Fields.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/RoomRequests.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/menu/widgets/LobbyPlayerInfo.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "rules/ServerConstants.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

// BeginRequest starts the routine under this name so that EndLoading can stop it by the same name.
constexpr const char* kLoadingRoutine = "LoadingThread";
constexpr float kLoadingSeconds = 15;

// Host and guest both take the password from here, which is why the code is all that a guest has
// to type.
const std::string& LobbyPassword() { return platform::Platform::Get().settings.rooms.lobbyPassword; }

}  // namespace

void GUIFriend4XLobby::Awake() {
    GUIBase::Awake();
    gamePageType = GamePage::Friend4X;
}

void GUIFriend4XLobby::OnEnable() {
    GUIBase::OnEnable();
    lblRoomCode->SetText("");
    InitState->SetActive(true);
    ReadyState->SetActive(false);
    smartFox = gameUtil->smartFox;
    for (LobbyPlayerInfo* seat : lobbyPlayerInfoList) seat->RefreshUIData(nullptr);
}

void GUIFriend4XLobby::OnDisable() {
    InitState->SetActive(false);
    ReadyState->SetActive(false);
    EndLoading();
    Unsubscribe();
}

void GUIFriend4XLobby::Update() {
    if (PageBackKeyReleased()) BtnBackClicked();
}

void GUIFriend4XLobby::BtnBackClicked() {
    if (isSwitchingPage) return;
    // The shared room is cleared before it is left. UpdateRoomUserUI and HandleInitGame both check
    // it, so a message that arrives after this point does nothing.
    const std::shared_ptr<net::Room> room = std::exchange(gameUtil->sfsRoom, nullptr);
    if (room && smartFox) smartFox->LeaveRoom(room.get());
    // A live roomJoin_ means a request is out and unanswered, so the join may still come after the
    // page has gone. This has to be tested before Unsubscribe clears it. lateJoin_ is left alone
    // by Unsubscribe and so survives OnDisable.
    if (roomJoin_) lateJoin_ = LeaveRoomOnArrival(*smartFox, GamePage::JoinRoom);
    Unsubscribe();
    PressToSwitchPage(*guiRooms, /*isMoveToLeftSide=*/false);
}

void GUIFriend4XLobby::InitAsHost() {
    if (BeginRequest(GameType::FriendInvitor)) CreateRoom();
}

// Rebuilds the room's name from the typed code, in the form that GetRoomCode takes apart: 123
// becomes the friend group's name followed by _123. An empty field is turned away before
// BeginRequest, so no overlay comes up for it.
void GUIFriend4XLobby::InitAsClient() {
    const std::string code = lblInputRoomCode->Text();
    if (!code.empty() && BeginRequest(GameType::FriendInvitee)) JoinRoom(RoomGroup::kFriend + ("_" + code));
}

bool GUIFriend4XLobby::BeginRequest(GameType role) {
    if (loadingThread) return false;
    StartRoutine(LoadingThread(kLoadingSeconds), kLoadingRoutine);
    smartFox = gameUtil->smartFox;
    if (!smartFox) return false;

    // The handler left by an earlier press of back would otherwise react to the join that this
    // request brings.
    lateJoin_.Reset();
    gameUtil->isOnline = true;
    gameUtil->gameType = role;
    gameUtil->currentRoomGroup = std::make_shared<RoomGroup>(RoomGroup::ForFriends(kSeats));
    // Host and guest wait for the same event. Subscribing comes before the request, so the answer
    // cannot be missed.
    roomJoin_ =
        smartFox->Subscribe(net::EventType::RoomJoin, [this](const net::Event& evt) { OnRoomCreated(evt); });
    roomJoinError_ = smartFox->Subscribe(net::EventType::RoomJoinError,
                                         [this](const net::Event& evt) { OnRoomCreationError(evt); });
    return true;
}

void GUIFriend4XLobby::CreateRoom() {
    roomPassword = LobbyPassword();
    smartFox->CreateGameRoom(NewRoomSettings(*gameUtil->currentRoomGroup, roomPassword));
}

void GUIFriend4XLobby::JoinRoom(const std::string& roomName) {
    smartFox->JoinRoom(roomName, LobbyPassword());
}

// Blocks further requests for the given time. If nothing stops it earlier, the page becomes usable
// again by itself after 15 seconds.
Routine GUIFriend4XLobby::LoadingThread(float seconds) {
    loadingThread = true;
    LoadingUI->SetActive(true);
    co_await Seconds(seconds);
    loadingThread = false;
    LoadingUI->SetActive(false);
}

// A stopped routine does not get to the lines after its wait, so the flag and the overlay are put
// back here.
void GUIFriend4XLobby::EndLoading() {
    StopRoutine(kLoadingRoutine);
    loadingThread = false;
    LoadingUI->SetActive(false);
}

void GUIFriend4XLobby::Unsubscribe() {
    roomJoin_.Reset();
    roomJoinError_.Reset();
}

// Runs for a guest who joined as well as for the host. The room has to be stored first, because
// SendInitMeRequest reads it from GameUtil.
void GUIFriend4XLobby::OnRoomCreated(const net::Event& evt) {
    Log("Room created: {}", evt.room->ToString());
    gameUtil->sfsRoom = evt.room;
    InitState->SetActive(false);
    ReadyState->SetActive(true);
    lblRoomCode->SetText(ui::Localize("room_code") + "\n" + GetRoomCode(evt.room->name));
    Unsubscribe();
    EndLoading();
    SendInitMeRequest();
}

void GUIFriend4XLobby::OnRoomCreationError(const net::Event& evt) {
    Log("Room creation failed: {}", evt.errorMessage);
    Unsubscribe();
    AfterButtonDelay(*this, [this] {
        // The player may have pressed back during the delay, and then a page switch is already
        // under way.
        if (!isSwitchingPage) SwitchPage(*guiRooms, /*isMoveToLeftSide=*/false);
    });
}

// For example, a_123_b gives 123, and a name without an underscore gives an empty code.
std::string GUIFriend4XLobby::GetRoomCode(std::string_view roomName) {
    const auto parts = SplitFields(roomName, '_');
    return parts.size() > 1 ? std::string(parts[1]) : "";
}

void GUIFriend4XLobby::SendInitMeRequest() {
    smartFox->SendExtensionRequest(InitMeCommand(), InitMeParams().PutBool(ServerKeys::kIsLobby, true),
                                   gameUtil->sfsRoom.get());
}

void GUIFriend4XLobby::OnExtensionResponse(const net::Event& evt) {
    // Messages can arrive while another page is showing.
    if (!gameObject->ActiveSelf()) return;
    if (evt.cmd == ServerConstants::LOBBY_ROOM_UPDATE) {
        // The map is rebuilt from each update, so players who have left do not linger in it.
        PlayerData.clear();
        for (const net::Object& player : evt.params.GetObjectArray(ServerKeys::kLobbyPlayers))
            PlayerData[player.GetString(ServerKeys::kLobbyPlayerId)] = player;
        UpdateRoomUserUI();
    } else if (evt.cmd == ServerConstants::INIT_GAME) {
        HandleInitGame(evt.params);
    }
}

void GUIFriend4XLobby::UpdateRoomUserUI() {
    if (!gameUtil->sfsRoom) return;
    // Sorts a copy and leaves the room's own list as it is. Users with ids 3, 1 and 2 take the
    // first three seats in the order 1, 2, 3, and a fourth seat gets null. The pointers lead into
    // this copy and are good only during the call.
    std::vector<net::User> users = gameUtil->sfsRoom->users;
    std::stable_sort(users.begin(), users.end(),
                     [](const net::User& a, const net::User& b) { return a.playerId < b.playerId; });
    for (std::size_t i = 0; i < lobbyPlayerInfoList.size(); ++i) {
        lobbyPlayerInfoList[i]->RefreshUIData(i < users.size() ? &users[i] : nullptr);
    }
}

void GUIFriend4XLobby::HandleInitGame(const net::Object& params) {
    // Without a room the player has just pressed back, and the seat is gone.
    const net::Room* room = gameUtil->sfsRoom.get();
    if (!room) return;

    gameUtil->initGameData = std::make_shared<net::Object>(params);
    Unsubscribe();
    // CheckRoomExist on the matchmaking page reads the group and the name back to find this room
    // again. They are saved before the scene changes.
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::ServerRoomID, room->id);
    OnlineSaveUtil::SaveValue(OnlineSaveUtil::ServerGroupID, room->groupId);
    PrefsUtil::SaveValue(PrefsUtil::LastRoomName, room->name);
    gameUtil->GoToGameBoardScene();
}

}  // namespace hangars

/*
 * Gets the player into a room by the way the game type calls for. JoinRoom starts the clock,
 * subscribes to the join events and then sends a request to rejoin, create, join by id or quick
 * join. A join that fails falls back to CreateRoom, and a successful one comes to OnRoomJoin,
 * which stores the room and asks the server to set the player up. An inviting player then sends
 * the other one the room's id and the password that CreateRoom left in roomPassword.
 */
#include "engine/Log.h"
#include "engine/Random.h"
#include "game/entity/RoomGroup.h"
#include "game/menu/RoomRequests.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

using rules::ServerKeys;

using net::EventType;

constexpr const char* kPlayAgainNamePrefix = "R";
constexpr int kFriendRoomSize = 2;
constexpr int kPasswordLimit = 1'000'000;
constexpr int kInvitationSeconds = 60;
// Two repeats after the first message make three in all.
constexpr int kMostResends = 2;
constexpr float kResendSeconds = 3;

// The number is not padded: a prefix p and the number 4821 give p4821.
std::string NewPassword(const std::string& prefix) {
    return prefix + std::to_string(Random::Get().SecureRange(1, kPasswordLimit));
}

net::Object FriendInvitationParams(int roomId, const std::string& password) {
    const GameUtil& gameUtil = GameUtil::GetInstance();
    net::Object params;
    params.PutInt(ServerKeys::kRoomId, roomId).PutString(ServerKeys::kPassword, password);
    if (gameUtil.me) params.PutString(ServerKeys::kNickname, gameUtil.myNickName);
    return params;
}

}  // namespace

void GUIJoinRoom::JoinRoom() {
    if (!IsConnected() || !gameUtil->HasInternetConnection()) return ShowNoInternetConnectionMessage();
    connectionTimeUsed = 0;
    // Some of the ways below return without sending anything, for example when the login is gone.
    // The clock started here then ends the attempt through Update.
    isConnecting = true;
    // Also replaces the handler that CancelJoinGame may have left in roomJoin_, which would act on
    // the room being joined now.
    roomJoin_ = smartFox->Subscribe(EventType::RoomJoin, [this](const net::Event& evt) { OnRoomJoin(evt); });
    roomJoinError_ =
        smartFox->Subscribe(EventType::RoomJoinError, [this](const net::Event&) { OnRoomJoinError(); });

    // Tested before the game type, so a rejoin goes to the old room whatever type is set.
    if (gameUtil->isRejoin) return RejoinLastRoom();
    switch (gameUtil->gameType) {
        case GameType::FriendInvitor:
            return CreateFriendRoom();
        case GameType::FriendInvitee:
            return JoinRoomInvited();
        case GameType::PlayAgainInvitor:
            return CreateReplayRoom();
        case GameType::PlayAgainInvitee:
            return JoinPlayAgainRoom();
        default:
            return QuickJoinGame();
    }
}

void GUIJoinRoom::QuickJoinGame() {
    if (!gameUtil->currentRoomGroup) return;
    Log("-- QuickJoinGame gameUtil.currentRoomGroup: {}", gameUtil->currentRoomGroup->serverName);
    smartFox->QuickJoinGame(GetGroupId(), PrefsUtil::GetString(PrefsUtil::LastRoomName), RoomToLeave());
}

void GUIJoinRoom::JoinRoomInvited() {
    if (!Invitation || !IsLoggedIn()) return;
    const int roomId = Invitation->params.GetInt(ServerKeys::kRoomId, net::kNoRoom);
    if (roomId < 0) return;
    smartFox->JoinRoom(roomId, Invitation->params.GetString(ServerKeys::kPassword), RoomToLeave());
    // An invitation serves for one join. It is cleared last because the call above reads from it.
    Invitation.reset();
}

// The opponent repeats this message, so a room id that is already held is ignored. Setting the
// game type makes the later JoinRoom choose JoinPlayAgainRoom, once the records answer has passed
// the coin check.
void GUIJoinRoom::OnPlayAgainRoomInfoReceived(const net::Object& params) {
    const int roomId = params.GetInt(ServerKeys::kRoomId, net::kNoRoom);
    if (!isJoiningRoom || !IsConnected() || roomId < 0 || roomId == playAgainRoomID) return;
    gameUtil->gameType = GameType::PlayAgainInvitee;
    playAgainRoomID = roomId;
    playAgainRoomPassword = params.GetString(ServerKeys::kPlayAgainPassword);
    RefreshMyRecords();
}

void GUIJoinRoom::JoinPlayAgainRoom() {
    // The id is cleared as it is used, so that it is not joined a second time.
    smartFox->JoinRoom(std::exchange(playAgainRoomID, net::kNoRoom), playAgainRoomPassword, RoomToLeave());
}

void GUIJoinRoom::CreateFriendRoom() {
    if (IsLoggedIn()) CreateRoom();
}

void GUIJoinRoom::CreateReplayRoom() {
    // A rematch needs the group of the match before it, whereas CreateRoom makes up a missing one
    // for two friends.
    if (gameUtil->currentRoomGroup && IsLoggedIn()) CreateRoom();
}

void GUIJoinRoom::CreateRoom() {
    // These report on the creation alone. Entering the new room is reported through the join
    // events that JoinRoom subscribed to.
    roomAdd_ = smartFox->Subscribe(EventType::RoomAdd, [this](const net::Event&) { OnRoomCreated(); });
    roomCreationError_ = smartFox->Subscribe(EventType::RoomCreationError,
                                             [this](const net::Event& evt) { OnRoomCreationError(evt); });
    if (!gameUtil->currentRoomGroup) {
        gameUtil->currentRoomGroup = std::make_shared<RoomGroup>(RoomGroup::ForFriends(kFriendRoomSize));
    }

    const auto& settings = platform::Platform::Get().settings.rooms;
    // The rematch is tested first, so its prefix wins over the friend one. Both kinds of password
    // are made anew for each room and reach the other player with the invitation.
    const bool isRematch = opponentToReplay >= 0;
    if (isRematch) {
        roomPassword = NewPassword(settings.playAgainPrefix);
    } else {
        roomPassword =
            gameUtil->gameType == GameType::FriendInvitor ? NewPassword(settings.friendPrefix) : "";
    }
    smartFox->CreateGameRoom(
        NewRoomSettings(*gameUtil->currentRoomGroup, roomPassword, isRematch ? kPlayAgainNamePrefix : ""));
}

std::string GUIJoinRoom::GetGroupId() const {
    if (gameUtil->currentRoomGroup) return gameUtil->currentRoomGroup->serverName;
    Log("groupId: {}", RoomGroup::kFriend);
    return RoomGroup::kFriend;
}

// The joining calls pass this on, so that the client can give up its present room for the new one.
int GUIJoinRoom::RoomToLeave() const {
    return smartFox->IsInRoom() ? smartFox->LastJoinedRoom()->id : net::kNoRoom;
}

// The join subscriptions stay in place, so entering the newly created room still arrives at
// OnRoomJoin.
void GUIJoinRoom::OnRoomJoinError() { CreateRoom(); }

void GUIJoinRoom::OnRoomCreated() { UnsubscribeCreationEvents(); }

// Nothing is shown or tried again here; the running clock brings up the message when the time is
// over.
void GUIJoinRoom::OnRoomCreationError(const net::Event& evt) {
    Log("Room creation failed: {}", evt.errorMessage);
    UnsubscribeCreationEvents();
}

void GUIJoinRoom::OnRoomJoin(const net::Event& evt) {
    UnsubscribeJoinEvents();
    Log("Successfully joined Room: {}", evt.room->ToString());
    // Stored before anything is sent, because SendToServer sends nothing without it.
    gameUtil->sfsRoom = evt.room;
    PrefsUtil::SaveValue(PrefsUtil::LastRoomName, evt.room->name);
    // The join can arrive during the back button's delay. The CancelJoinGame that follows the
    // delay then leaves the room.
    if (!isJoiningRoom) return;
    if (gameUtil->isRejoin) return RejoinLastRoomNow();

    SendInitMeRequest();
    // The init request has gone out by now, and only then is the other player called in.
    if (opponentToReplay >= 0 && gameUtil->gameType == GameType::PlayAgainInvitor) {
        SendPlayAgainInviteeRoomInfo(evt.room->id);
    } else if (gameUtil->gameType == GameType::FriendInvitor) {
        SendFriendInvitation(*evt.room);
    }
}

void GUIJoinRoom::UnsubscribeJoinEvents() {
    roomJoin_.Reset();
    roomJoinError_.Reset();
}

void GUIJoinRoom::UnsubscribeCreationEvents() {
    roomAdd_.Reset();
    roomCreationError_.Reset();
}

void GUIJoinRoom::SendInitMeRequest() { SendToServer(InitMeCommand(), InitMeParams()); }

void GUIJoinRoom::SendToServer(std::string_view command, net::Object params) {
    if (!gameUtil->sfsRoom || !IsConnected() || !smartFox->IsInRoom()) return;
    smartFox->SendExtensionRequest(command, std::move(params), gameUtil->sfsRoom.get());
}

void GUIJoinRoom::SendFriendInvitation(const net::Room& room) {
    if (!Friend || !IsLoggedIn()) return;
    smartFox->InviteUsers({*Friend}, kInvitationSeconds, FriendInvitationParams(room.id, roomPassword));
}

// The opponent hears it only on their own matchmaking page, where they may not have arrived yet.
void GUIJoinRoom::SendPlayAgainInviteeRoomInfo(int roomId) {
    if (gameUtil->me) {
        net::Object params;
        params.PutInt(ServerKeys::kRoomId, roomId)
            .PutString(ServerKeys::kPlayAgainPassword, roomPassword)
            .PutString(ServerKeys::kPlayAgainNickname, gameUtil->myNickName);
        smartFox->SendPrivateMessage(rules::ServerConstants::PLAYAGAIN_ROOM, opponentToReplay,
                                     std::move(params));
    }
    // Sending and resending call each other. Starting from a count of 0, the message goes out at
    // once, after 3 seconds and after 6, and then the count of 2 ends the chain.
    StartRoutine(ResendPlayAgainRoomInfo(roomId));
}

Routine GUIJoinRoom::ResendPlayAgainRoomInfo(int roomId) {
    if (resendPlayAgainRoomInfoTimes >= kMostResends) co_return;
    ++resendPlayAgainRoomInfoTimes;
    co_await Seconds(kResendSeconds);
    SendPlayAgainInviteeRoomInfo(roomId);
}

}  // namespace hangars

/*
 * Brings the player back into the room of an unfinished match. CheckRoomExist reads the saved
 * room, leaves the one the client may be in and has the server search for the old one. If it is
 * found, JoinRoom subscribes and comes back to RejoinLastRoom, and OnRoomJoin finishes with
 * RejoinLastRoomNow. If it is gone, the saved data is cleared and the player returns to the room
 * list.
 */
#include "engine/Log.h"
#include "game/menu/pages/GUIJoinRoom.h"
#include "game/menu/pages/GUIRooms.h"
#include "game/screens/DialogMessage2.h"
#include "game/services/GameUtil.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "net/Client.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

constexpr float kLeaveSeconds = 0.5F;

int LastRoomId() {
    return GameUtil::GetInstance().GetLastRoomID(/*checkTime=*/false, /*checkAutoRejoinOnQuitGame=*/false);
}

}  // namespace

void GUIJoinRoom::CheckRoomExist() {
    if (!IsConnected()) return ShowNoInternetConnectionMessage();
    const std::string roomName = PrefsUtil::GetString(PrefsUtil::LastRoomName);
    const std::string groupId = OnlineSaveUtil::GetString(OnlineSaveUtil::ServerGroupID);
    // The search needs the name and the group, and the join after it needs the id, so a rejoin
    // cannot do without one of them.
    if (LastRoomId() < 0 || roomName.empty() || groupId.empty()) {
        gameUtil->CleanRejoinData();
        return Log("wrong last room info");
    }

    if (!smartFox->IsInRoom()) return FindRoom(roomName, groupId);
    // This call leaves the current room. It also resets roomFindResult_, so it has to come before
    // FindRoom subscribes.
    CancelJoinGame(/*resetTimer=*/true);
    StartRoutine(FindRoomWithDelay(roomName, groupId));
}

// Takes the strings by value, because the routine outlives the locals of CheckRoomExist.
Routine GUIJoinRoom::FindRoomWithDelay(std::string roomName, std::string groupId) {
    co_await Seconds(kLeaveSeconds);
    // The player may have backed out during the half second.
    if (isJoiningRoom) FindRoom(roomName, groupId);
}

void GUIJoinRoom::FindRoom(const std::string& roomName, const std::string& groupId) {
    roomFindResult_ = smartFox->Subscribe(net::EventType::RoomFindResult,
                                          [this](const net::Event& evt) { OnRoomFindResult(evt); });
    smartFox->FindRooms(groupId, roomName);
}

void GUIJoinRoom::OnRoomFindResult(const net::Event& evt) {
    roomFindResult_.Reset();
    if (!evt.rooms.empty()) return JoinRoom();

    Log("failed to find last room");
    gameUtil->CleanRejoinData();
    CancelJoinGame(/*resetTimer=*/false);
    dialogMessage->Show(
        {.message = "room_ended", .onFirst = [this] { LeaveFor(*guiRooms, /*isMoveToLeftSide=*/true); }});
}

void GUIJoinRoom::RejoinLastRoom() {
    const int roomId = LastRoomId();
    if (roomId < 0) return Log("wrong last room id");
    // The search went by name and group, but the join goes by the saved id.
    smartFox->JoinRoom(roomId, platform::Platform::Get().settings.rooms.rejoinPassword);
}

// With no data to start from, the match scene asks the server for what it has missed.
void GUIJoinRoom::RejoinLastRoomNow() {
    UnsubscribeJoinEvents();
    gameUtil->initGameData = nullptr;
    gameUtil->GoToGameBoardScene();
}

}  // namespace hangars

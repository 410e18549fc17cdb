/*
 * Keeps the rooms by id and by name, and moves peers between them. Requests that look for a room
 * first take a try from tries_ and give it back on success, and those that get in do so through
 * Enter, which leaves the old room first. Each Room reports its changes to OnRoomChanged, which
 * keeps waiting_ up to date and takes finished rooms out of the maps. Those stay alive in closed_
 * until DestroyClosed.
 */
#include "server/rooms/Rooms.h"

#include "rules/ServerConstants.h"
#include "server/config/ServerSettings.h"
#include "server/rooms/Room.h"

namespace hangars::server {
namespace {

using net::MessageType;
using net::RequestError;
namespace keys = net::keys;

// Counted in bytes, so a name of 40 two-byte letters is too long.
constexpr std::size_t kMaxNameLength = 64;
constexpr int kCoinRoomSize = 2;

}  // namespace

Rooms::Rooms(Context& context) : context_(context) {}

// Defined here because the header only declares Room, and destroying a unique_ptr needs the whole
// type.
Rooms::~Rooms() = default;

void Rooms::Create(Peer& peer, net::RoomSettings settings) {
    // Comes before the check, so a request for a configured group passes with any maxUsers and
    // gets a room for two.
    if (context_.settings.FindRoomGroup(settings.groupId)) settings.maxUsers = kCoinRoomSize;
    if (!AreValid(settings)) return peer.SendError(MessageType::CreateRoomError, RequestError::BadSettings);

    // Two players who look for a match at the same moment both find none and both create a room. The second
    // is put into the first one's instead, or each would wait alone.
    const std::optional<Peer::QuickJoin> wish = std::exchange(peer.failedQuickJoin, std::nullopt);
    if (wish && wish->groupId == settings.groupId && settings.password.empty()) {
        if (Room* waiting = FindWaiting(*wish)) return Enter(peer, *waiting);
    }

    // A name that is taken is as good as a lobby found, so it is a miss; and an address without tries left
    // hears that every name is taken.
    if (settings.name == rules::kLuckyWheelRoom || !tries_.TakeNewRoom(peer)) {
        return peer.SendError(MessageType::CreateRoomError, RequestError::NameTaken);
    }
    const auto attempt = tries_.Take(peer, RoomTries::Lookup::ByName, "a new room");
    if (!attempt || FindByName(settings.name)) {
        return peer.SendError(MessageType::CreateRoomError, RequestError::NameTaken);
    }
    // The name was free, so the lookup costs nothing. What TakeNewRoom took stays spent.
    tries_.GiveBack(peer, *attempt);
    // Counting starts from kWheelRoomId, so the first room gets 2 and none collides with the
    // wheel's.
    const int id = ++lastId_;
    // The room must be in both maps before Enter, since adding the peer already calls
    // OnRoomChanged, and a later Leave finds the room by its id.
    byId_[id] = std::make_unique<Room>(context_, id, settings, [this](Room& room) { OnRoomChanged(room); });
    Room& room = *byId_[id];
    byName_[room.name] = &room;
    peer.Send(MessageType::CreateRoom, net::ToObject(room.Describe()));
    Enter(peer, room);
}

void Rooms::Join(Peer& peer, const net::Object& request) {
    const std::string& name = request.GetString(keys::kName);
    const std::string& password = request.GetString(keys::kPassword);
    // Ids are counted up, so a lobby that waits for its players is found only by its code.
    const auto findTarget = [&] {
        Room* room = name.empty() ? Find(request.GetInt(keys::kId)) : FindByName(name);
        return room && name.empty() && room->IsLobby() && !room->GetMatch() ? nullptr : room;
    };

    // A repeated request names the very room that it has just joined.
    const int roomToLeave = request.GetInt(keys::kLeave, net::kNoRoom);
    // Find knows no wheel room, so leaving it for a target that does not exist would compare null
    // with null and look like a repeated request. Hence the second condition.
    if (findTarget() != Find(roomToLeave) || roomToLeave == kWheelRoomId) Leave(peer, roomToLeave);

    if (name == rules::kLuckyWheelRoom) return EnterWheelRoom(peer, password);
    const auto attempt = tries_.Take(peer, name.empty() ? RoomTries::Lookup::ById : RoomTries::Lookup::ByName,
                                     "a search or join");
    if (!attempt) return peer.SendError(MessageType::JoinRoomError, RequestError::NoSuchRoom);
    // Looked up again, because the Leave above may have closed the room.
    Room* room = findTarget();
    if (!room) return peer.SendError(MessageType::JoinRoomError, RequestError::NoSuchRoom);
    const std::optional<RequestError> error = room->CheckEntry(peer, password);
    // A wrong password stays spent like a miss, so passwords cannot be tried without limit. A full
    // room gives the try back.
    if (error != RequestError::WrongPassword) tries_.GiveBack(peer, *attempt);
    if (error) return peer.SendError(MessageType::JoinRoomError, *error);
    Enter(peer, *room);
}

void Rooms::QuickJoin(Peer& peer, const net::Object& request) {
    Leave(peer, request.GetInt(keys::kLeave, net::kNoRoom));
    Peer::QuickJoin wish{request.GetString(keys::kGroup), request.GetString(keys::kExcludedName)};
    if (Room* room = FindWaiting(wish)) return Enter(peer, *room);
    // Kept for a Create that may follow, which looks once more for a waiting room before it makes
    // one.
    peer.failedQuickJoin = std::move(wish);
    peer.SendError(MessageType::JoinRoomError, RequestError::NoSuchRoom);
}

void Rooms::Search(const Peer& peer, const net::Object& request) {
    std::vector<net::Object> found;
    const Room* room = FindByName(request.GetString(keys::kName));
    const auto attempt = tries_.Take(peer, RoomTries::Lookup::ByName, "a search or join");
    // A room of another group counts as a miss. A refused search gets the same empty list as one
    // that finds nothing.
    if (attempt && room && room->groupId == request.GetString(keys::kGroup)) {
        tries_.GiveBack(peer, *attempt);
        found.push_back(net::ToObject(room->Describe()));
    }
    peer.Send(MessageType::FindRooms, net::Object().PutObjectArray(keys::kRooms, std::move(found)));
}

void Rooms::Leave(Peer& peer, int roomId) {
    if (roomId == net::kNoRoom || roomId != peer.roomId) return;
    // Find cannot give null here: a room leaves byId_ only when it has no members, and whoever is
    // taken off the list has roomId reset first.
    if (roomId != kWheelRoomId) return Find(roomId)->Remove(peer);
    peer.roomId = net::kNoRoom;
    peer.Send(MessageType::LeaveRoom, net::Object().PutInt(keys::kId, roomId));
}

Room* Rooms::Find(int roomId) const {
    const auto found = byId_.find(roomId);
    return found == byId_.end() ? nullptr : found->second.get();
}

void Rooms::DestroyClosed() { closed_.clear(); }

Room* Rooms::FindByName(const std::string& name) const {
    const auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

Room* Rooms::FindWaiting(const Peer::QuickJoin& wish) const {
    const auto group = waiting_.find(wish.groupId);
    if (group == waiting_.end()) return nullptr;
    for (int id : group->second) {
        // Every id in waiting_ is in byId_, because OnRoomChanged drops a room from waiting_
        // before it closes it.
        if (Room* room = Find(id); room->name != wish.excludedName) return room;
    }
    return nullptr;
}

bool Rooms::AreValid(const net::RoomSettings& settings) const {
    const bool isGroupKnown =
        settings.groupId == rules::kFriendGroup || context_.settings.FindRoomGroup(settings.groupId);
    return isGroupKnown && (settings.maxUsers == 2 || settings.maxUsers == 4) && !settings.name.empty() &&
           settings.name.size() <= kMaxNameLength;
}

void Rooms::Enter(Peer& peer, Room& room) {
    peer.failedQuickJoin.reset();
    // Someone already in this room stays, or a repeated join could close the room that it is about
    // to enter.
    if (peer.roomId != room.id) Leave(peer, peer.roomId);
    room.Add(peer);
}

void Rooms::EnterWheelRoom(Peer& peer, const std::string& password) {
    if (password != context_.settings.passwords.wheel) {
        return peer.SendError(MessageType::JoinRoomError, RequestError::WrongPassword);
    }
    Leave(peer, peer.roomId);
    peer.roomId = kWheelRoomId;
    peer.Send(MessageType::JoinRoom,
              net::ToObject(net::Room{.id = kWheelRoomId, .name = rules::kLuckyWheelRoom}));
}

void Rooms::OnRoomChanged(Room& room) {
    if (room.IsOpenToQuickJoin()) {
        waiting_[room.groupId].insert(room.id);
    } else {
        waiting_[room.groupId].erase(room.id);
    }
    if (!room.IsFinished()) return;
    // One departure can report twice, through the end of the match and then through Remove. The
    // second time the node is empty, and byName_ is left alone, as the name may belong to a newer
    // room by then.
    if (auto node = byId_.extract(room.id)) {
        byName_.erase(room.name);
        closed_.push_back(std::move(node.mapped()));
    }
}

}  // namespace hangars::server

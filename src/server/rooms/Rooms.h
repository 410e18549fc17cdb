#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "server/core/Peer.h"
#include "server/rooms/RoomTries.h"

namespace hangars::server {

class Match;
class Room;

// Every game room, and the requests that create, find, join and leave one. The Server owns it.
class Rooms {
public:
    // The lucky wheel's room is no Room: its members never hear of each other, so Peer::roomId is all it
    // takes.
    static constexpr int kWheelRoomId = 1;

    explicit Rooms(Context& context);
    ~Rooms();

    void Create(Peer& peer, net::RoomSettings settings);
    void Join(Peer& peer, const net::Object& request);
    void QuickJoin(Peer& peer, const net::Object& request);
    void Search(const Peer& peer, const net::Object& request);
    // Does nothing unless the peer is in that room.
    void Leave(Peer& peer, int roomId);

    // Null for none.
    Room* Find(int roomId) const;
    int Count() const { return static_cast<int>(byId_.size()); }
    // A room closes in the middle of one of its own calls, so it is destroyed later.
    void DestroyClosed();

private:
    Room* FindByName(const std::string& name) const;
    Room* FindWaiting(const Peer::QuickJoin& wish) const;
    bool AreValid(const net::RoomSettings& settings) const;
    void Enter(Peer& peer, Room& room);
    void EnterWheelRoom(Peer& peer, const std::string& password);
    void OnRoomChanged(Room& room);

    Context& context_;
    std::unordered_map<int, std::unique_ptr<Room>> byId_;
    std::unordered_map<std::string, Room*> byName_;
    // By group, the ids of the rooms that a quick join may pick. Ids grow, so the oldest comes first.
    std::map<std::string, std::set<int>> waiting_;
    std::vector<std::unique_ptr<Room>> closed_;
    RoomTries tries_{context_};
    int lastId_ = kWheelRoomId;
};

}  // namespace hangars::server

#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace hangars::net {

inline constexpr int kNoRoom = -1;
// No server names a room or a user at greater length; a longer name, which would end up in a save, reads as
// empty, as a missing one does.
inline constexpr std::size_t kLongestName = 64;

// Somebody who is logged in.
struct User {
    int id = -1;       // Given by the server for one login; private messages and invitations go to it.
    std::string name;  // The player id.
    int playerId = 0;  // Within a room's user list: the order of arrival, from 1.

    bool operator==(const User&) const = default;
};

// What a client knows of a room. The client keeps the room that it has joined up to date, so a holder of the
// shared pointer sees users come and go, and sees `isJoined` turn false.
struct Room {
    int id = kNoRoom;
    std::string name;
    std::string groupId;
    int maxUsers = 0;
    bool isJoined = false;
    std::vector<User> users;  // Of a joined game room only.

    std::string ToString() const;
};

// How a new room is to be. The server takes the size and the stakes of a coin room from its own table.
struct RoomSettings {
    std::string name;
    std::string password;  // A room with a password is private: quick joins pass it by.
    std::string groupId;
    int maxUsers = 2;
    int maxSpectators = 0;
    int minPlayersToStartGame = 2;
    bool isPublic = true;
    bool isGame = true;
    bool notifyGameStarted = true;
    std::string extensionId;
    std::string extensionClass;
};

}  // namespace hangars::net

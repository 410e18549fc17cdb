#pragma once

#include <string>
#include <string_view>

#include "net/Object.h"
#include "net/Room.h"

// What the matchmaking page and the four-player lobby both ask of the server.
namespace hangars {

class RoomGroup;

// A new game room of the group. It is named by the prefix, the group, "_", the time and a random digit.
net::RoomSettings NewRoomSettings(const RoomGroup& group, std::string password,
                                  std::string_view namePrefix = "");

// The request with which I introduce myself to a room that I have joined, and its parameters.
std::string InitMeCommand();
net::Object InitMeParams();

}  // namespace hangars

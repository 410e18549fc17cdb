#pragma once

#include <string>
#include <string_view>

#include "game/services/ServiceEnums.h"
#include "net/Event.h"

// What the matchmaking page and the four-player lobby both ask of the server.
namespace hangars {

namespace net {
class Client;
}

class RoomGroup;

// A new game room of the group. It is named by the prefix, the group, "_", the time and a random digit.
net::RoomSettings NewRoomSettings(const RoomGroup& group, std::string password,
                                  std::string_view namePrefix = "");

// For a page that has given up on a request: its seat would still be taken, and the match would never start.
// While the subscription is held, any room joined is left again, unless the other room page is up by then.
net::Subscription LeaveRoomOnArrival(net::Client& client, GamePage otherRoomPage);

// The request with which I introduce myself to a room that I have joined, and its parameters.
std::string InitMeCommand();
net::Object InitMeParams();

}  // namespace hangars

#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "net/Object.h"
#include "net/Room.h"

namespace hangars::net {

struct Invitation {
    int id = -1;
    User inviter;
    int secondsForAnswer = 0;
    Object params;
};

enum class InvitationReply { Accept, Refuse, Expired };

// Beside each type stand the fields of Event that it fills.
enum class EventType {
    Connection,            // success; after a failure, errorMessage
    ConnectionLost,        // reason
    ConnectionResume,      // the server is heard again after a gap
    Login,                 // user, params (the player's data)
    LoginError,            // errorCode, errorMessage
    ExtensionResponse,     // cmd, params
    PrivateMessage,        // message, params, user (the sender)
    ModeratorMessage,      // message
    UserFindResult,        // users
    Invitation,            // invitation
    InvitationReply,       // reply, user (the invitee)
    InvitationReplyError,  // errorCode, errorMessage
    RoomJoin,              // room
    RoomJoinError,         // errorCode, errorMessage
    RoomAdd,               // room, which this client has created; RoomJoin follows
    RoomCreationError,     // errorCode, errorMessage
    RoomFindResult,        // rooms
};

// Something that a Client tells its subscribers.
struct Event {
    EventType type = EventType::ExtensionResponse;
    std::string cmd;
    Object params;
    bool success = false;
    std::string reason;
    std::string message;
    int errorCode = 0;
    std::string errorMessage;
    User user;
    std::vector<User> users;
    std::shared_ptr<Room> room;
    std::vector<Room> rooms;
    Invitation invitation;
    InvitationReply reply = InvitationReply::Refuse;
};

using EventHandler = std::function<void(const Event&)>;

// Keeps a handler subscribed until it is reset, assigned to or destroyed, which the handler itself may do.
// A subscriber holds it as a member. It may outlive its client.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<EventHandler> handler) : handler_(std::move(handler)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Reset() { handler_.reset(); }
    explicit operator bool() const { return handler_ != nullptr; }

private:
    std::shared_ptr<EventHandler> handler_;
};

}  // namespace hangars::net

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "net/Object.h"
#include "net/Room.h"

// The messages beneath the game's own protocol, which the client and the server exchange. docs/protocol.md
// lists the keys of each.
namespace hangars::net {

// A reply has the type of its request.
enum class MessageType : unsigned char {
    Login = 1,
    LoginError = 2,
    Extension = 3,
    CreateRoom = 4,
    CreateRoomError = 5,
    JoinRoom = 6,
    JoinRoomError = 7,
    QuickJoin = 8,
    LeaveRoom = 9,
    RoomUsers = 10,
    FindRooms = 11,
    FindUsers = 12,
    Invite = 13,
    InvitationReply = 14,
    InvitationReplyError = 15,
    PrivateMessage = 16,
    ModeratorMessage = 17,
};

// The error codes of the room and invitation messages.
enum class RequestError {
    BadSettings = 11,
    NameTaken = 12,
    RoomFull = 20,
    WrongPassword = 21,
    NoSuchRoom = 22,
    NoSuchInvitation = 30,
};

namespace keys {

inline constexpr std::string_view kCode = "code";
inline constexpr std::string_view kCommand = "c";
inline constexpr std::string_view kExcludedName = "except";
inline constexpr std::string_view kGroup = "group";
inline constexpr std::string_view kId = "id";
inline constexpr std::string_view kLeave = "leave";
inline constexpr std::string_view kLimit = "limit";
inline constexpr std::string_view kMaxUsers = "size";
inline constexpr std::string_view kName = "name";
inline constexpr std::string_view kParams = "p";
inline constexpr std::string_view kPassword = "password";
inline constexpr std::string_view kPlayerId = "player";
inline constexpr std::string_view kReply = "reply";
inline constexpr std::string_view kRoom = "r";
inline constexpr std::string_view kRooms = "rooms";
inline constexpr std::string_view kSeconds = "seconds";
inline constexpr std::string_view kText = "text";
inline constexpr std::string_view kToken = "token";
inline constexpr std::string_view kUser = "user";
inline constexpr std::string_view kUsers = "users";
inline constexpr std::string_view kZone = "zone";

}  // namespace keys

// The payload of a frame: the type in one byte, then the body.
struct Message {
    MessageType type;
    Object body;
};

std::string EncodeMessage(MessageType type, const Object& body);
std::optional<Message> DecodeMessage(std::string_view payload);

Object ToObject(const User& user);
Object ToObject(const Room& room);
Object ToObject(const RoomSettings& settings);
std::vector<Object> ToObjects(const std::vector<User>& users);
User ReadUser(const Object& object);
std::vector<User> ReadUsers(const std::vector<Object>& objects);
Room ReadRoom(const Object& object);
RoomSettings ReadRoomSettings(const Object& object);

}  // namespace hangars::net

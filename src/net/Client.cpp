/*
 * Turns the game's calls into messages for the server and hands them to the transport. Requests
 * pass through Send, which drops them until a Connected event has set isConnected_. Answers do not
 * come back through these methods: they arrive as events in ProcessNextEvent, which is also where
 * mySelf_ and the joined room get filled in. Connect and Disconnect differ in that they change the
 * client's state at once.
 */
#include "net/Client.h"

#include "net/Message.h"
#include "net/Transport.h"

namespace hangars::net {

std::shared_ptr<Client> Client::Create(Network& network, std::string installationToken) {
    // The constructor is private, so std::make_shared cannot reach it. A shared_ptr must own the
    // client from the start, because ProcessNextEvent calls shared_from_this, which throws
    // otherwise.
    return std::shared_ptr<Client>(new Client(network, std::move(installationToken)));
}

Client::Client(Network& network, std::string installationToken)
    : network_(network), installationToken_(std::move(installationToken)) {}

Client::~Client() { Disconnect(); }

void Client::Connect(ConnectionSettings settings) {
    // The old transport goes first, with its user and room state, so that nothing of the former
    // session counts for the new one. isConnected_ stays false until the Connected event is
    // processed.
    Disconnect();
    settings_ = std::move(settings);
    transport_ = network_.Connect(settings_.host, settings_.port);
}

void Client::Disconnect() {
    transport_.reset();
    isConnected_ = false;
    mySelf_.reset();
    // The room object is kept and only marked, so whoever else holds the pointer sees that the
    // room has been left.
    if (lastJoinedRoom_) lastJoinedRoom_->isJoined = false;
}

void Client::Send(MessageType type, const Object& body) {
    // isConnected_ is true only while transport_ is set, since Disconnect clears both, so the
    // pointer needs no check of its own.
    if (isConnected_) transport_->Send(EncodeMessage(type, body));
}

void Client::Login(std::string_view userName, std::string_view password, std::string_view zone,
                   Object params) {
    Send(MessageType::Login, Object()
                                 .PutString(keys::kName, userName)
                                 .PutString(keys::kPassword, password)
                                 .PutString(keys::kZone, zone)
                                 .PutString(keys::kToken, installationToken_)
                                 .PutObject(keys::kParams, std::move(params)));
}

void Client::SendExtensionRequest(std::string_view command, Object params, const Room* room) {
    Send(MessageType::Extension, Object()
                                     .PutString(keys::kCommand, command)
                                     .PutInt(keys::kRoom, room ? room->id : kNoRoom)
                                     .PutObject(keys::kParams, std::move(params)));
}

void Client::CreateGameRoom(const RoomSettings& settings) {
    Send(MessageType::CreateRoom, ToObject(settings));
}

// This overload names the room by kId and the next one by kName. The message type is the same, so
// the key alone tells the two requests apart.
void Client::JoinRoom(int roomId, std::string_view password, int roomIdToLeave) {
    Send(MessageType::JoinRoom, Object()
                                    .PutInt(keys::kId, roomId)
                                    .PutString(keys::kPassword, password)
                                    .PutInt(keys::kLeave, roomIdToLeave));
}

void Client::JoinRoom(std::string_view roomName, std::string_view password, int roomIdToLeave) {
    Send(MessageType::JoinRoom, Object()
                                    .PutString(keys::kName, roomName)
                                    .PutString(keys::kPassword, password)
                                    .PutInt(keys::kLeave, roomIdToLeave));
}

void Client::QuickJoinGame(std::string_view groupId, std::string_view excludedRoomName, int roomIdToLeave) {
    Send(MessageType::QuickJoin, Object()
                                     .PutString(keys::kGroup, groupId)
                                     .PutString(keys::kExcludedName, excludedRoomName)
                                     .PutInt(keys::kLeave, roomIdToLeave));
}

void Client::FindRooms(std::string_view groupId, std::string_view roomName) {
    Send(MessageType::FindRooms, Object().PutString(keys::kGroup, groupId).PutString(keys::kName, roomName));
}

// This only asks: isJoined stays true until a LeaveRoom message from the server is processed.
// Before the first join there is no room to fall back on, and nothing is sent.
void Client::LeaveRoom(const Room* room) {
    if (!room) room = lastJoinedRoom_.get();
    if (room) Send(MessageType::LeaveRoom, Object().PutInt(keys::kId, room->id));
}

void Client::FindUsers(std::string_view userName, int limit) {
    Send(MessageType::FindUsers, Object().PutString(keys::kName, userName).PutInt(keys::kLimit, limit));
}

void Client::InviteUsers(const std::vector<User>& users, int secondsForAnswer, Object params) {
    Send(MessageType::Invite, Object()
                                  .PutObjectArray(keys::kUsers, ToObjects(users))
                                  .PutInt(keys::kSeconds, secondsForAnswer)
                                  .PutObject(keys::kParams, std::move(params)));
}

void Client::ReplyToInvitation(const Invitation& invitation, InvitationReply reply) {
    Send(MessageType::InvitationReply,
         Object().PutInt(keys::kId, invitation.id).PutInt(keys::kReply, static_cast<int>(reply)));
}

void Client::SendPrivateMessage(std::string_view message, int recipientId, Object params) {
    Send(MessageType::PrivateMessage, Object()
                                          .PutString(keys::kText, message)
                                          .PutInt(keys::kId, recipientId)
                                          .PutObject(keys::kParams, std::move(params)));
}

}  // namespace hangars::net

#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "net/Event.h"

namespace hangars::net {

class Network;
class Transport;
enum class MessageType : unsigned char;
struct Message;

struct ConnectionSettings {
    std::string host;
    int port = 0;
    std::string zone;
    int httpPort = 0;
};

// The game's connection to its server: login, rooms, extension requests, invitations and private messages.
// No call blocks. Events wait in a queue until they are processed, and the client's own state changes only
// then, so everything happens on the caller's thread. Requests without a connection are dropped.
// It is shared, because a handler may well let go of the client that is calling it.
class Client : public std::enable_shared_from_this<Client> {
public:
    // The installation's token goes with every login and proves that an account is this player's.
    // The network must outlive any call of Connect.
    static std::shared_ptr<Client> Create(Network& network, std::string installationToken);
    ~Client();

    [[nodiscard]] Subscription Subscribe(EventType type, EventHandler handler);
    void ProcessEvents();
    // For a caller that may have to stop between two events. False when nothing was waiting.
    bool ProcessNextEvent();

    void Connect(ConnectionSettings settings);
    // Takes effect at once: waiting events are dropped, and no ConnectionLost follows.
    void Disconnect();
    bool IsConnected() const { return isConnected_; }
    const ConnectionSettings& Settings() const { return settings_; }

    void Login(std::string_view userName, std::string_view password, std::string_view zone, Object params);
    // Null before the login.
    const User* MySelf() const { return mySelf_ ? &*mySelf_ : nullptr; }

    // Without a room the request goes to the zone.
    void SendExtensionRequest(std::string_view command, Object params = {}, const Room* room = nullptr);

    // A user is in one room at a time: a join that succeeds leaves the room before, named or not, and a
    // room that is named is left even when the join fails. Creating a room joins it.
    void CreateGameRoom(const RoomSettings& settings);
    void JoinRoom(int roomId, std::string_view password, int roomIdToLeave = kNoRoom);
    void JoinRoom(std::string_view roomName, std::string_view password, int roomIdToLeave = kNoRoom);
    // Joins the group's longest-waiting room whose game has not started, that is not private and that is
    // not called `excludedRoomName`. RoomJoinError follows when there is none.
    void QuickJoinGame(std::string_view groupId, std::string_view excludedRoomName,
                       int roomIdToLeave = kNoRoom);
    void FindRooms(std::string_view groupId, std::string_view roomName);
    // Without a room, the last one joined.
    void LeaveRoom(const Room* room = nullptr);
    // Null before the first join. It stays, with `isJoined` false, once it has been left.
    const std::shared_ptr<Room>& LastJoinedRoom() const { return lastJoinedRoom_; }
    bool IsInRoom() const { return lastJoinedRoom_ && lastJoinedRoom_->isJoined; }

    void FindUsers(std::string_view userName, int limit);
    void InviteUsers(const std::vector<User>& users, int secondsForAnswer, Object params);
    void ReplyToInvitation(const Invitation& invitation, InvitationReply reply);
    void SendPrivateMessage(std::string_view message, int recipientId, Object params);

private:
    struct Subscriber {
        EventType type;
        std::weak_ptr<EventHandler> handler;
    };

    Client(Network& network, std::string installationToken);

    void Send(MessageType type, const Object& body);
    void Receive(std::string_view payload);
    std::optional<Event> Apply(const Message& message);
    void Lose(std::string reason);
    void Dispatch(const Event& event);

    Network& network_;
    std::string installationToken_;
    ConnectionSettings settings_;
    std::unique_ptr<Transport> transport_;
    bool isConnected_ = false;
    std::optional<User> mySelf_;
    std::shared_ptr<Room> lastJoinedRoom_;
    std::vector<Subscriber> subscribers_;
};

}  // namespace hangars::net

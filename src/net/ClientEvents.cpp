/*
 * Takes what the transport has queued and turns it into state changes and calls of the subscribed
 * handlers. ProcessNextEvent polls one event. A received payload is decoded in Receive, goes
 * through Apply, which updates mySelf_ or lastJoinedRoom_, and ends in Dispatch. Messages that
 * touch no state are translated by ReadEvent. State changes before the handlers run, so a handler
 * that asks the client finds it in step with the event.
 */
#include "net/Client.h"
#include "net/Message.h"
#include "net/Transport.h"

namespace hangars::net {
namespace {

Event ErrorEvent(EventType type, const Object& body) {
    return {.type = type, .errorCode = body.GetInt(keys::kCode), .errorMessage = body.GetString(keys::kText)};
}

// The event for a message that changes nothing in the client itself.
std::optional<Event> ReadEvent(const Message& message) {
    const Object& body = message.body;
    const Object& params = body.GetObject(keys::kParams);
    const Object& user = body.GetObject(keys::kUser);
    switch (message.type) {
        case MessageType::Extension:
            return Event{.type = EventType::ExtensionResponse,
                         .cmd = body.GetString(keys::kCommand),
                         .params = params};
        // This only announces the room. lastJoinedRoom_ changes with a JoinRoom message, not with
        // this one.
        case MessageType::CreateRoom:
            return Event{.type = EventType::RoomAdd, .room = std::make_shared<Room>(ReadRoom(body))};
        case MessageType::FindRooms: {
            Event event{.type = EventType::RoomFindResult};
            for (const Object& room : body.GetObjectArray(keys::kRooms))
                event.rooms.push_back(ReadRoom(room));
            return event;
        }
        case MessageType::FindUsers:
            return Event{.type = EventType::UserFindResult,
                         .users = ReadUsers(body.GetObjectArray(keys::kUsers))};
        case MessageType::Invite:
            return Event{
                .type = EventType::Invitation,
                .invitation = {body.GetInt(keys::kId), ReadUser(user), body.GetInt(keys::kSeconds), params}};
        case MessageType::InvitationReply:
            return Event{.type = EventType::InvitationReply,
                         .user = ReadUser(user),
                         .reply = static_cast<InvitationReply>(body.GetInt(keys::kReply))};
        case MessageType::PrivateMessage:
            return Event{.type = EventType::PrivateMessage,
                         .params = params,
                         .message = body.GetString(keys::kText),
                         .user = ReadUser(user)};
        case MessageType::ModeratorMessage:
            return Event{.type = EventType::ModeratorMessage, .message = body.GetString(keys::kText)};
        case MessageType::LoginError:
            return ErrorEvent(EventType::LoginError, body);
        case MessageType::CreateRoomError:
            return ErrorEvent(EventType::RoomCreationError, body);
        case MessageType::JoinRoomError:
            return ErrorEvent(EventType::RoomJoinError, body);
        case MessageType::InvitationReplyError:
            return ErrorEvent(EventType::InvitationReplyError, body);
        default:
            return std::nullopt;
    }
}

}  // namespace

// The list keeps a weak pointer and the Subscription receives the only strong one, so dropping the
// Subscription ends the calls. The dead entry stays in the list until a later Subscribe sweeps it
// out.
Subscription Client::Subscribe(EventType type, EventHandler handler) {
    std::erase_if(subscribers_, [](const Subscriber& subscriber) { return subscriber.handler.expired(); });
    auto shared = std::make_shared<EventHandler>(std::move(handler));
    subscribers_.push_back({type, shared});
    return Subscription(std::move(shared));
}

void Client::ProcessEvents() {
    // ProcessNextEvent holds the client only until it returns. Without this, a handler that lets
    // go of the last reference would leave the loop calling a destroyed object.
    const std::shared_ptr<Client> keepAlive = shared_from_this();
    while (ProcessNextEvent()) continue;
}

bool Client::ProcessNextEvent() {
    // The event is held here by value, so a handler may call Connect or Disconnect, which destroy
    // the transport, while the event is still in use.
    std::optional<TransportEvent> event = transport_ ? transport_->Poll() : std::nullopt;
    if (!event) return false;
    const std::shared_ptr<Client> keepAlive = shared_from_this();
    switch (event->kind) {
        case TransportEvent::Kind::Connected:
            isConnected_ = true;
            Dispatch({.type = EventType::Connection, .success = true});
            break;
        case TransportEvent::Kind::ConnectFailed:
            // Comes before Dispatch so that a handler can call Connect again at once. In the other
            // order the new transport would be thrown away. Lose keeps the same order.
            Disconnect();
            Dispatch({.type = EventType::Connection, .errorMessage = std::move(event->data)});
            break;
        case TransportEvent::Kind::Received:
            Receive(event->data);
            break;
        case TransportEvent::Kind::Resumed:
            Dispatch({.type = EventType::ConnectionResume});
            break;
        case TransportEvent::Kind::Lost:
            Lose(std::move(event->data));
            break;
    }
    return true;
}

void Client::Receive(std::string_view payload) {
    const std::optional<Message> message = DecodeMessage(payload);
    if (!message) return Lose("malformed message");
    if (const std::optional<Event> event = Apply(*message)) Dispatch(*event);
}

std::optional<Event> Client::Apply(const Message& message) {
    const Object& body = message.body;
    // A message about another room, such as one left just before, must not alter the current one.
    const auto isAboutMyRoom = [&] {
        return IsInRoom() && lastJoinedRoom_->id == body.GetInt(keys::kId, kNoRoom);
    };
    switch (message.type) {
        case MessageType::Login:
            mySelf_ = ReadUser(body.GetObject(keys::kUser));
            return Event{.type = EventType::Login, .params = body.GetObject(keys::kParams), .user = *mySelf_};
        case MessageType::JoinRoom:
            // News of the room the user is in goes into the same object, so that pointers handed
            // out earlier show it. Another room gets a new object, or holders of the old one would
            // find it turned into a different room.
            if (!isAboutMyRoom()) lastJoinedRoom_ = std::make_shared<Room>();
            *lastJoinedRoom_ = ReadRoom(body);
            // Has to follow the assignment, which overwrites this flag along with the rest.
            lastJoinedRoom_->isJoined = true;
            return Event{.type = EventType::RoomJoin, .room = lastJoinedRoom_};
        case MessageType::RoomUsers:
            if (isAboutMyRoom()) lastJoinedRoom_->users = ReadUsers(body.GetObjectArray(keys::kUsers));
            return std::nullopt;
        case MessageType::LeaveRoom:
            if (isAboutMyRoom()) lastJoinedRoom_->isJoined = false;
            return std::nullopt;
        default:
            return ReadEvent(message);
    }
}

void Client::Lose(std::string reason) {
    Disconnect();
    Dispatch({.type = EventType::ConnectionLost, .reason = std::move(reason)});
}

void Client::Dispatch(const Event& event) {
    // Handlers subscribe and unsubscribe while they run, so the list is copied first.
    std::vector<std::weak_ptr<EventHandler>> handlers;
    for (const Subscriber& subscriber : subscribers_) {
        if (subscriber.type == event.type) handlers.push_back(subscriber.handler);
    }
    for (const std::weak_ptr<EventHandler>& weak : handlers) {
        // A handler dropped by one that ran before it fails to lock and is skipped. The locked
        // pointer keeps a handler alive that drops its own Subscription while it runs.
        if (const std::shared_ptr<EventHandler> handler = weak.lock()) (*handler)(event);
    }
}

}  // namespace hangars::net

/*
 * Turns messages into payloads and back, and users, rooms and room settings into key-value objects
 * and back. Each writer and its reader must agree on the keys. DecodeMessage reports a bad payload
 * by returning nothing, but the readers cannot report anything: a missing or mistyped field
 * becomes a default in the result.
 */
#include "net/Message.h"

#include "net/Codec.h"

namespace hangars::net {
namespace {

// Enough for every action of a match.
constexpr std::size_t kUsualMessageSize = 64;

// A name that is too long, counted in bytes, becomes empty instead of being cut, so no half
// character or altered name can appear.
std::string ReadName(const Object& object, std::string_view key) {
    const std::string& name = object.GetString(key);
    return name.size() <= kLongestName ? name : "";
}

}  // namespace

std::string EncodeMessage(MessageType type, const Object& body) {
    std::string payload;
    payload.reserve(kUsualMessageSize);
    payload += static_cast<char>(type);
    AppendEncoded(body, payload);
    return payload;
}

std::optional<Message> DecodeMessage(std::string_view payload) {
    // Heartbeats are empty payloads. They have no type byte, and substr(1) would throw on them.
    if (payload.empty()) return std::nullopt;
    std::optional<Object> body = Decode(payload.substr(1));
    if (!body) return std::nullopt;
    // Any byte is accepted as the type, even one without an enumerator, so whoever switches on it
    // has to expect unknown values.
    return Message{static_cast<MessageType>(payload.front()), std::move(*body)};
}

Object ToObject(const User& user) {
    return Object()
        .PutInt(keys::kId, user.id)
        .PutString(keys::kName, user.name)
        .PutInt(keys::kPlayerId, user.playerId);
}

User ReadUser(const Object& object) {
    // A missing id becomes -1, which sets it apart from a user whose id is 0.
    return {object.GetInt(keys::kId, -1), ReadName(object, keys::kName), object.GetInt(keys::kPlayerId)};
}

std::vector<Object> ToObjects(const std::vector<User>& users) {
    std::vector<Object> objects;
    objects.reserve(users.size());
    for (const User& user : users) objects.push_back(ToObject(user));
    return objects;
}

std::vector<User> ReadUsers(const std::vector<Object>& objects) {
    std::vector<User> users;
    users.reserve(objects.size());
    // Each object gives one user, even an empty one, so the count and the order are kept.
    for (const Object& object : objects) users.push_back(ReadUser(object));
    return users;
}

Object ToObject(const Room& room) {
    return Object()
        .PutInt(keys::kId, room.id)
        .PutString(keys::kName, room.name)
        .PutString(keys::kGroup, room.groupId)
        .PutInt(keys::kMaxUsers, room.maxUsers)
        .PutObjectArray(keys::kUsers, ToObjects(room.users));
}

// Without an id the room gets kNoRoom. The users are read by the same rules as single ones, so one
// malformed user does not spoil the room.
Room ReadRoom(const Object& object) {
    return {.id = object.GetInt(keys::kId, kNoRoom),
            .name = ReadName(object, keys::kName),
            .groupId = ReadName(object, keys::kGroup),
            .maxUsers = object.GetInt(keys::kMaxUsers),
            .users = ReadUsers(object.GetObjectArray(keys::kUsers))};
}

// The keys written out as literals are repeated in ReadRoomSettings. Changing one here alone would
// make the reader fall back to its default without any error.
Object ToObject(const RoomSettings& settings) {
    return Object()
        .PutString(keys::kName, settings.name)
        .PutString(keys::kPassword, settings.password)
        .PutString(keys::kGroup, settings.groupId)
        .PutInt(keys::kMaxUsers, settings.maxUsers)
        .PutInt("spectators", settings.maxSpectators)
        .PutInt("start", settings.minPlayersToStartGame)
        .PutBool("public", settings.isPublic)
        .PutBool("game", settings.isGame)
        .PutBool("notify", settings.notifyGameStarted)
        .PutString("extension", settings.extensionId)
        .PutString("class", settings.extensionClass);
}

// Unlike ReadRoom, this keeps a long name whole, so the caller can tell it from a missing one.
RoomSettings ReadRoomSettings(const Object& object) {
    return {.name = object.GetString(keys::kName),
            .password = object.GetString(keys::kPassword),
            .groupId = object.GetString(keys::kGroup),
            .maxUsers = object.GetInt(keys::kMaxUsers),
            .maxSpectators = object.GetInt("spectators"),
            .minPlayersToStartGame = object.GetInt("start"),
            .isPublic = object.GetBool("public"),
            .isGame = object.GetBool("game"),
            .notifyGameStarted = object.GetBool("notify"),
            .extensionId = object.GetString("extension"),
            .extensionClass = object.GetString("class")};
}

}  // namespace hangars::net

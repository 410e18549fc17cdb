/*
 * Runs one room from its first member to its last. Before a match, members introduce themselves:
 * HandleRequest passes on to a job that looks up the account, and its result starts the match once
 * every place is held by an introduced member. From then on HandleRequest hands requests to the
 * match. A change of members ends with onChanged_, when the list is final, because Rooms reads it
 * there to offer the room to quick joins or to close it.
 */
#include "server/rooms/Room.h"

#include <algorithm>

#include "rules/ServerConstants.h"
#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

using net::MessageType;
using rules::ServerConstants;
using rules::ServerKeys;

Stakes StakesOf(const RoomGroupSettings* group) {
    return group ? Stakes{group->coinsRequired, group->coinsBase, group->isRatioZone} : Stakes{};
}

// A command that equals the prefix gives an empty code, which is not the same as nullopt.
std::optional<std::string_view> CodeAfter(std::string_view prefix, std::string_view command) {
    if (!command.starts_with(prefix)) return std::nullopt;
    return command.substr(prefix.size());
}

}  // namespace

// A password makes the room private whatever the settings say, since a quick join enters without
// CheckEntry and so without a password.
Room::Room(Context& context, int id, const net::RoomSettings& settings, OnChanged onChanged)
    : id(id),
      name(settings.name),
      groupId(settings.groupId),
      context_(context),
      password_(settings.password),
      size_(settings.maxUsers),
      isPublic_(settings.isPublic && settings.password.empty()),
      stakes_(StakesOf(context.settings.FindRoomGroup(settings.groupId))),
      onChanged_(std::move(onChanged)),
      introductionTimer_(context.timers) {}

std::optional<net::RequestError> Room::CheckEntry(const Peer& peer, const std::string& password) const {
    // A member passes even when the room is full, so that Add can answer a repeated join with the
    // description.
    if (peer.roomId == id) return std::nullopt;
    // Once there is a match, seats count instead of free places, and a returning player must give
    // the rejoin password, not the room's own.
    if (match_ ? !match_->SeatOf(peer.user.name) : IsFull()) return net::RequestError::RoomFull;
    if (password != (match_ ? context_.settings.passwords.rejoin : password_))
        return net::RequestError::WrongPassword;
    return std::nullopt;
}

void Room::Add(Peer& peer) {
    if (peer.roomId == id) return peer.Send(MessageType::JoinRoom, DescribeWithUsers());

    members_.push_back({&peer, FreePlayerId()});
    peer.roomId = id;
    const net::Object room = DescribeWithUsers();
    for (const Member& member : members_) {
        member.peer->Send(member.peer == &peer ? MessageType::JoinRoom : MessageType::RoomUsers, room);
    }
    // The deadline for introductions starts only when the last place fills. Remove stops it, and
    // whoever fills the room again starts it afresh.
    if (!match_ && IsFull()) {
        introductionTimer_.Start(context_.settings.match.startTimeout, [this] { RemoveSilentMembers(); });
    }
    onChanged_(*this);
}

void Room::Remove(Peer& peer) {
    // The member goes before the description is made, so that the others get a list without it.
    std::erase_if(members_, [&peer](const Member& member) { return member.peer == &peer; });
    ShowOut(peer);
    const net::Object room = DescribeWithUsers();
    for (const Member& member : members_) member.peer->Send(MessageType::RoomUsers, room);

    if (match_) {
        match_->OnLeft(peer);
    } else {
        introductionTimer_.Stop();
        SendLobbyUpdate();
    }
    onChanged_(*this);
}

void Room::HandleRequest(Peer& peer, std::string_view command, const net::Object& params) {
    // With a match, both kinds of command go to it. Without one, only INIT_ME and GET_REJOIN_DATA
    // have an effect, and the latter gets a response without params.
    if (const auto code = CodeAfter(ServerConstants::ACT_INIT, command)) {
        if (match_) return match_->HandleStartRequest(peer, *code);
        if (*code == ServerConstants::INIT_ME) Introduce(peer, params);
    } else if (const auto gameCode = CodeAfter(ServerConstants::ACT_GAME, command)) {
        if (match_) return match_->HandleRequest(peer, *gameCode, params);
        if (*gameCode == ServerConstants::GET_REJOIN_DATA) peer.Send(EncodeResponse(*gameCode));
    }
}

net::Room Room::Describe() const { return {.id = id, .name = name, .groupId = groupId, .maxUsers = size_}; }

bool Room::IsOpenToQuickJoin() const { return isPublic_ && !match_ && !members_.empty() && !IsFull(); }

Room::Member* Room::FindMember(int userId) {
    for (Member& member : members_) {
        if (member.peer->user.id == userId) return &member;
    }
    return nullptr;
}

// New members go to the back with the last id plus one, so ids grow along the list and no two
// members share one. If 1 leaves a room of 1 and 2, the next gets 3; if 2 leaves instead, the next
// gets 2 again.
int Room::FreePlayerId() const { return members_.empty() ? 1 : members_.back().playerId + 1; }

net::Object Room::DescribeWithUsers() const {
    net::Room room = Describe();
    for (const Member& member : members_) {
        room.users.push_back({member.peer->user.id, member.peer->user.name, member.playerId});
    }
    return net::ToObject(room);
}

void Room::ShowOut(Peer& peer) {
    peer.roomId = net::kNoRoom;
    peer.Send(MessageType::LeaveRoom, net::Object().PutInt(net::keys::kId, id));
}

// The nickname and the photo come from the account, whatever the request says.
void Room::Introduce(Peer& peer, const net::Object& params) {
    if (params.GetBool(ServerKeys::kIsLobby)) isLobby_ = true;
    // The lookup captures nothing of the room. The second function gets the user's id rather than
    // the Peer, because the member may have left by the time the account is found.
    context_.jobs.Run(
        lifetime_,
        [&accounts = context_.accounts, playerId = peer.user.name] { return accounts.Find(playerId); },
        [this, userId = peer.user.id, version = params.GetInt(ServerKeys::kVersion),
         firstPlays = params.GetInt(ServerKeys::kFirstPlays)](const std::optional<Account>& account) {
            if (account)
                FinishIntroduction(userId,
                                   {.account = *account, .version = version, .firstPlays = firstPlays});
        });
}

void Room::FinishIntroduction(int userId, Entrant entrant) {
    Member* member = FindMember(userId);
    // The member may have left, or the match begun, during the lookup; the introduction is then
    // dropped.
    if (!member || match_) return;
    // With coinsRequired at 500, an account of 499 coins leaves the room as if by its own wish,
    // and one of 500 stays.
    if (entrant.account.coins < stakes_.coinsRequired) return Remove(*member->peer);
    entrant.peer = member->peer;
    member->entrant = std::move(entrant);
    SendLobbyUpdate();
    StartWhenReady();
}

void Room::SendLobbyUpdate() const {
    if (!isLobby_) return;
    std::vector<net::Object> players;
    for (const Member& member : members_) {
        // Members who have not introduced themselves are not listed, yet they get the update too.
        if (!member.entrant) continue;
        const Account& account = member.entrant->account;
        players.push_back(net::Object()
                              .PutString(ServerKeys::kLobbyPlayerId, account.id)
                              .PutString(ServerKeys::kNickname, account.nickname));
    }
    const std::string update =
        EncodeResponse(ServerConstants::LOBBY_ROOM_UPDATE,
                       net::Object().PutObjectArray(ServerKeys::kLobbyPlayers, std::move(players)));
    for (const Member& member : members_) member.peer->Send(update);
}

// Counts introduced members, not present ones: a room for four with three entrants goes on
// waiting. For two, firstPlays of 5 and 3 swap the entrants, while equal values keep the order of
// joining.
void Room::StartWhenReady() {
    std::vector<Entrant> entrants;
    for (const Member& member : members_) {
        if (member.entrant) entrants.push_back(*member.entrant);
    }
    if (static_cast<int>(entrants.size()) < size_) return;

    // Of two players, the one who has gone first less often does so now. A lobby keeps the order that it
    // shows.
    if (size_ == 2 && entrants[1].firstPlays < entrants[0].firstPlays) std::swap(entrants[0], entrants[1]);
    introductionTimer_.Stop();
    match_ = std::make_unique<Match>(context_, stakes_, entrants, [this] { OnMatchOver(); });
}

// The others keep their room and go on waiting.
void Room::RemoveSilentMembers() {
    // Walks a copy, because Remove erases from members_ and would upset a loop over it.
    for (const Member& member : std::vector<Member>(members_)) {
        if (!member.entrant) Remove(*member.peer);
    }
}

void Room::OnMatchOver() {
    if (!match_->HasResult()) {
        // The list is emptied before anyone is shown out, so onChanged_ finds no members and the
        // room can close.
        for (const Member& member : std::exchange(members_, {})) ShowOut(*member.peer);
    }
    onChanged_(*this);
}

}  // namespace hangars::server

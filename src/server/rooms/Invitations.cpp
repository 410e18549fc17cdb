/*
 * Keeps the invitations that await an answer and carries them between players. Each gets an id and
 * ends through Conclude, whether by an answer, by its timer or because the invitee cannot be
 * found. A new round of invitations first withdraws the inviter's earlier ones, without a reply
 * for them.
 */
#include "server/rooms/Invitations.h"

#include <algorithm>

namespace hangars::server {
namespace {

namespace keys = net::keys;

constexpr int kMaxSecondsForAnswer = 60;
// Enough to fill the largest room.
constexpr std::size_t kMaxInvitees = 3;

}  // namespace

void Invitations::Invite(Peer& inviter, const net::Object& request) {
    // The list can still hold ids that were concluded long ago; erasing those does nothing.
    for (int id : std::exchange(inviter.invitationIds, {})) open_.erase(id);

    // A request for 0 seconds gets 1, and one for 300 gets 60.
    const int seconds = std::clamp(request.GetInt(keys::kSeconds), 1, kMaxSecondsForAnswer);
    for (const net::User& user : net::ReadUsers(request.GetObjectArray(keys::kUsers))) {
        // Invitees who cannot be found count too, so of five users only the first three are tried.
        if (inviter.invitationIds.size() == kMaxInvitees) break;
        InviteOne(inviter, user, seconds, request.GetObject(keys::kParams));
    }
}

void Invitations::InviteOne(Peer& inviter, const net::User& user, int seconds, const net::Object& params) {
    const int id = ++lastId_;
    inviter.invitationIds.push_back(id);
    const Peer* invitee = peers_.FindByUserId(user.id);
    // An entry is made even for an absent invitee, so that Conclude can report it like any other.
    // For a connected one, the server's own user record replaces what the request said.
    Open& invitation =
        open_.try_emplace(id, inviter, invitee ? invitee->user : user, context_.timers).first->second;
    if (!invitee) return Conclude(id, net::InvitationReply::Expired);

    invitation.expiry.Start(seconds * kSecond, [this, id] { Conclude(id, net::InvitationReply::Expired); });
    invitee->Send(net::MessageType::Invite, net::Object()
                                                .PutInt(keys::kId, id)
                                                .PutObject(keys::kUser, net::ToObject(inviter.user))
                                                .PutInt(keys::kSeconds, seconds)
                                                .PutObject(keys::kParams, params));
}

void Invitations::Answer(const Peer& invitee, const net::Object& request) {
    const auto found = open_.find(request.GetInt(keys::kId));
    // An invitation that has ended and one meant for somebody else get the same error.
    if (found == open_.end() || found->second.invitee.id != invitee.user.id) {
        return invitee.SendError(net::MessageType::InvitationReplyError, net::RequestError::NoSuchInvitation);
    }
    // Any reply but Accept counts as a refusal, a missing one included.
    const bool accepts = request.GetInt(keys::kReply, -1) == static_cast<int>(net::InvitationReply::Accept);
    Conclude(found->first, accepts ? net::InvitationReply::Accept : net::InvitationReply::Refuse);
}

bool Invitations::IsOpen(int inviterId, int inviteeId) const {
    return std::ranges::any_of(open_, [&](const auto& entry) {
        return entry.second.inviterId == inviterId && entry.second.invitee.id == inviteeId;
    });
}

// The id must still be open, since an empty node has no mapped value. Taking the entry out first
// means it can be concluded only once, and the node keeps its data alive for the reply.
void Invitations::Conclude(int id, net::InvitationReply reply) {
    const auto node = open_.extract(id);
    const Open& invitation = node.mapped();
    const Peer* inviter = peers_.FindByUserId(invitation.inviterId);
    // An inviter who has moved on is not told: the game would cancel whatever it is now joining.
    if (!inviter || inviter->roomId != invitation.roomId) return;
    inviter->Send(net::MessageType::InvitationReply,
                  net::Object()
                      .PutObject(keys::kUser, net::ToObject(invitation.invitee))
                      .PutInt(keys::kReply, static_cast<int>(reply)));
}

}  // namespace hangars::server

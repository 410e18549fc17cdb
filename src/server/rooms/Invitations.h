#pragma once

#include <unordered_map>

#include "net/Event.h"
#include "server/core/Peers.h"

namespace hangars::server {

// The invitations that await an answer. The Server owns it.
class Invitations {
public:
    Invitations(Context& context, Peers& peers) : context_(context), peers_(peers) {}

    // Withdraws the inviter's earlier invitations.
    void Invite(Peer& inviter, const net::Object& request);
    void Answer(const Peer& invitee, const net::Object& request);
    // Whether the inviter has invited the invitee and has no answer yet.
    bool IsOpen(int inviterId, int inviteeId) const;

private:
    struct Open {
        Open(const Peer& inviter, net::User invitee, Timers& timers)
            : inviterId(inviter.user.id),
              roomId(inviter.roomId),
              invitee(std::move(invitee)),
              expiry(timers) {}

        int inviterId;
        int roomId;
        net::User invitee;
        Timer expiry;
    };

    void InviteOne(Peer& inviter, const net::User& user, int seconds, const net::Object& params);
    void Conclude(int id, net::InvitationReply reply);

    Context& context_;
    Peers& peers_;
    std::unordered_map<int, Open> open_;
    int lastId_ = 0;
};

}  // namespace hangars::server

#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "rules/ServerConstants.h"
#include "server/core/Peer.h"
#include "server/match/Match.h"

namespace hangars::server {

// A game room: it gathers its players, starts their match, and keeps them together afterwards so that they
// can agree on another. Rooms owns it.
class Room {
public:
    using OnChanged = std::function<void(Room&)>;

    // `onChanged` is called whenever IsOpenToQuickJoin or IsFinished may have changed.
    Room(Context& context, int id, const net::RoomSettings& settings, OnChanged onChanged);

    // Why the peer may not come in, if so.
    std::optional<net::RequestError> CheckEntry(const Peer& peer, const std::string& password) const;
    void Add(Peer& peer);
    void Remove(Peer& peer);
    void HandleRequest(Peer& peer, std::string_view command, const net::Object& params);

    // Without its users.
    net::Room Describe() const;
    const Match* GetMatch() const { return match_.get(); }
    bool IsOpenToQuickJoin() const;
    // A friend room for four, whose code is all it takes to find it.
    bool IsLobby() const { return groupId == rules::kFriendGroup && size_ == 4; }
    // A running match keeps an empty room open, for its players to come back to.
    bool IsFinished() const { return members_.empty() && (!match_ || match_->IsOver()); }

    const int id;
    const std::string name;
    const std::string groupId;

private:
    struct Member {
        Peer* peer;
        int playerId;
        std::optional<Entrant> entrant;  // Once the member has introduced itself.
    };

    bool IsFull() const { return static_cast<int>(members_.size()) == size_; }
    Member* FindMember(int userId);
    int FreePlayerId() const;
    net::Object DescribeWithUsers() const;
    void ShowOut(Peer& peer);
    void Introduce(Peer& peer, const net::Object& params);
    void FinishIntroduction(int userId, Entrant entrant);
    void SendLobbyUpdate() const;
    void StartWhenReady();
    void RemoveSilentMembers();
    void OnMatchOver();

    Context& context_;
    const std::string password_;
    const int size_;
    const bool isPublic_;
    const Stakes stakes_;
    OnChanged onChanged_;
    std::vector<Member> members_;
    bool isLobby_ = false;
    std::unique_ptr<Match> match_;
    Timer introductionTimer_;
    Lifetime lifetime_;
};

}  // namespace hangars::server

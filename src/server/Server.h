#pragma once

#include <optional>
#include <string_view>

#include "net/Listener.h"
#include "server/core/AddressAllowances.h"
#include "server/core/Context.h"
#include "server/core/Peers.h"
#include "server/rooms/Invitations.h"
#include "server/rooms/Rooms.h"

namespace hangars::server {

struct Account;

// The game logic: a single-threaded state machine that is driven by its listener, by finished jobs and by
// Tick. A Host runs it on sockets and a Simulation in memory. All that it borrows must outlive it.
class Server final : private net::Listener::Handler {
public:
    Server(const ServerSettings& settings, net::Listener& listener, Jobs& jobs, Accounts& accounts,
           const Clock& clock, Random& random);
    ~Server();

    // Does what the clock has made due.
    void Tick();

    // Null when there is no such room or its match has not been set up. Valid until the server next runs.
    const Match* FindMatch(int roomId) const;
    int UserCount() const { return peers_.UserCount(); }
    int RoomCount() const { return rooms_.Count(); }

private:
    // Connections (Server.cpp).
    void OnConnected(net::ConnectionId connection, std::string_view address) override;
    void OnReceived(net::ConnectionId connection, std::string_view payload) override;
    void OnLost(net::ConnectionId connection) override;
    // False for a message that no client sends.
    bool Dispatch(Peer& peer, const net::Message& message);
    // Null when there is room for another connection from that address, after ending a connection that has
    // not logged in if need be.
    const char* MakeRoomFor(const std::string& address);
    void Drop(Peer& peer);
    void Drop(Peer& peer, std::string_view why);

    // Logging in (ServerLogin.cpp).
    struct LoginRequest {
        std::string name;
        std::string token;
        bool wantsRoomGroups = false;
    };
    void LogIn(Peer& peer, const net::Object& request);
    void LookUp(Peer& peer, const LoginRequest& request, bool mayCreate = false);
    void MakeAccount(Peer& peer, const LoginRequest& request);
    void FinishLogin(Peer& peer, const std::optional<Account>& account, bool wantsRoomGroups);
    // Null when there is room for the user of that name to log in on that peer.
    const char* WhyFull(const Peer& peer, const std::string& name) const;

    // Requests that concern no game room (ServerZone.cpp).
    void HandleExtensionRequest(Peer& peer, const net::Object& request);
    void SendRecord(Peer& peer);
    void AskCoinDesk(Peer& peer, const std::string& command, const net::Object& params, bool isForWheel);
    void FindUsers(const Peer& peer, const net::Object& request) const;
    void PassOnPrivateMessage(const Peer& sender, const net::Object& request) const;
    bool MayTalkPrivately(const Peer& sender, const Peer& recipient) const;

    net::Listener& listener_;
    Context context_;
    Peers peers_;
    Rooms rooms_{context_};
    Invitations invitations_{context_, peers_};
    AddressAllowances newAccounts_;
};

}  // namespace hangars::server

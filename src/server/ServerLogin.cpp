#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/CoinDesk.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

using rules::LoginError;
namespace keys = net::keys;

constexpr const char* kServerVersion = "2.5.0";

void Refuse(const Peer& peer, LoginError error, std::string_view why) {
    peer.SendError(net::MessageType::LoginError, static_cast<int>(error), why);
}

std::vector<std::string> GroupStrings(const ServerSettings& settings) {
    std::vector<std::string> groups;
    for (const RoomGroupSettings& group : settings.roomGroups) groups.push_back(group.ToGroupString());
    return groups;
}

}  // namespace

void Server::LogIn(Peer& peer, const net::Object& request) {
    // The answer that is under way will do for both. A guest would otherwise get two accounts.
    if (peer.isLoggingIn) return;

    const ServerSettings& settings = context_.settings;
    const std::string& name = request.GetString(keys::kName);
    const net::Object& params = request.GetObject(keys::kParams);
    if (request.GetString(keys::kZone) != rules::kZoneName ||
        params.GetString("pw") != settings.login.sentinel) {
        return Refuse(peer, LoginError::Refused, "wrong zone or password");
    }
    if (peer.IsLoggedIn() && name != peer.user.name) {
        return Refuse(peer, LoginError::AlreadyLoggedIn, "this connection is logged in as somebody else");
    }
    if (settings.login.maintenance)
        return Refuse(peer, LoginError::Maintenance, "the server is in maintenance");
    if (settings.IsBanned(name)) return Refuse(peer, LoginError::Banned, "this account is banned");
    if (!HasRoomFor(name)) return Refuse(peer, LoginError::ServerFull, "the server is full");

    peer.isLoggingIn = true;
    context_.jobs.Run(
        peer.lifetime,
        [&accounts = context_.accounts, name, token = request.GetString(keys::kToken)] {
            return accounts.LogIn(name, token);
        },
        [this, &peer, wantsRoomGroups = params.ContainsKey("rl")](const std::optional<Account>& account) {
            FinishLogin(peer, account, wantsRoomGroups);
        });
}

void Server::FinishLogin(Peer& peer, const std::optional<Account>& account, bool wantsRoomGroups) {
    peer.isLoggingIn = false;
    if (!account) return Refuse(peer, LoginError::Refused, "the account belongs to another installation");
    if (!HasRoomFor(account->id)) return Refuse(peer, LoginError::ServerFull, "the server is full");

    if (!peer.IsLoggedIn()) {
        if (Peer* older = peers_.FindByName(account->id)) Drop(*older);
        peers_.LogIn(peer, account->id);
        peer.loginTimer.Stop();
    }

    net::Object data = CoinDesk::LoginData(*account);
    data.PutString("sv", kServerVersion).PutInt("ct", peers_.UserCount());
    if (wantsRoomGroups) data.PutStringArray("rl", GroupStrings(context_.settings));
    peer.Send(net::MessageType::Login, net::Object()
                                           .PutObject(keys::kUser, net::ToObject(peer.user))
                                           .PutObject(keys::kParams, std::move(data)));

    if (const std::string& notice = context_.settings.login.notice; !notice.empty()) {
        peer.Send(net::MessageType::ModeratorMessage, net::Object().PutString(keys::kText, notice));
    }
}

bool Server::HasRoomFor(const std::string& name) const {
    return peers_.UserCount() < context_.settings.login.userLimit || peers_.FindByName(name);
}

}  // namespace hangars::server

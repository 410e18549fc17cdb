#include <algorithm>

#include <fmt/core.h>

#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/CoinDesk.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

using rules::ServerKeys;

using rules::LoginError;
namespace keys = net::keys;

constexpr const char* kServerVersion = "2.5.0";
// How often an address gets another new account when it gets none an hour.
constexpr Milliseconds kNever = 365 * kDay;

struct LoginOutcome {
    std::optional<Account> account;
    // There is no account of that name, and none was made.
    bool isNew = false;
};

void Refuse(const Peer& peer, LoginError error, std::string_view why) {
    peer.LogIncident(fmt::format("refused a login: {}", why));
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
        params.GetString(ServerKeys::kPassword) != settings.login.sentinel) {
        return Refuse(peer, LoginError::Refused, "wrong zone or password");
    }
    if (peer.IsLoggedIn() && name != peer.user.name) {
        return Refuse(peer, LoginError::AlreadyLoggedIn, "this connection is logged in as somebody else");
    }
    if (settings.login.maintenance)
        return Refuse(peer, LoginError::Maintenance, "the server is in maintenance");
    if (settings.IsBanned(name)) return Refuse(peer, LoginError::Banned, "this account is banned");
    if (const char* why = WhyFull(peer, name)) return Refuse(peer, LoginError::ServerFull, why);

    peer.isLoggingIn = true;
    const LoginRequest wanted{.name = name,
                              .token = request.GetString(keys::kToken),
                              .wantsRoomGroups = params.ContainsKey(ServerKeys::kRoomGroups)};
    // No account has that name, so there is nothing to look up.
    if (name == rules::kGuestName) return MakeAccount(peer, wanted);
    LookUp(peer, wanted);
}

// An account that exists logs in at once. One that is to be made takes one of its address's new accounts, and
// then comes back for them.
void Server::LookUp(Peer& peer, const LoginRequest& request, bool mayCreate) {
    context_.jobs.Run(
        peer.lifetime,
        [&accounts = context_.accounts, request, mayCreate] {
            auto account = accounts.LogIn(request.name, request.token, mayCreate);
            // Either there is no such account, or it belongs to another installation.
            if (!account && !mayCreate && !accounts.Find(request.name)) return LoginOutcome{.isNew = true};
            return LoginOutcome{.account = std::move(account)};
        },
        [this, &peer, request, mayCreate](const LoginOutcome& outcome) {
            if (outcome.isNew) return MakeAccount(peer, request);
            // Unless another login made the account in the meantime.
            if (mayCreate && !(outcome.account && outcome.account->id != request.name)) {
                newAccounts_.GiveBack(peer.address);
            }
            FinishLogin(peer, outcome.account, request.wantsRoomGroups);
        });
}

void Server::MakeAccount(Peer& peer, const LoginRequest& request) {
    const LoginSettings& login = context_.settings.login;
    const Milliseconds interval = login.newAccountsPerHour > 0 ? kHour / login.newAccountsPerHour : kNever;
    if (!newAccounts_.Take(peer.address, login.newAccountsAtOnce, interval, context_.clock.Now())) {
        peer.isLoggingIn = false;
        return Refuse(peer, LoginError::Refused, "too many new accounts from this address");
    }
    LookUp(peer, request, /*mayCreate=*/true);
}

void Server::FinishLogin(Peer& peer, const std::optional<Account>& account, bool wantsRoomGroups) {
    peer.isLoggingIn = false;
    if (!account) return Refuse(peer, LoginError::Refused, "the account belongs to another installation");
    if (const char* why = WhyFull(peer, account->id)) return Refuse(peer, LoginError::ServerFull, why);

    if (!peer.IsLoggedIn()) {
        if (Peer* older = peers_.FindByName(account->id)) Drop(*older);
        peers_.LogIn(peer, account->id);
        peer.loginTimer.Stop();
    }

    net::Object data = CoinDesk::LoginData(*account);
    data.PutString(ServerKeys::kServerVersion, kServerVersion)
        .PutInt(ServerKeys::kPlayerCount, peers_.UserCount())
        .PutObject(ServerKeys::kFreeCoinAmounts, CoinDesk::FreeCoinAmounts(context_.settings))
        .PutIntArray(ServerKeys::kDailyRewardAmounts, CoinDesk::DailyRewardAmounts(context_.settings));
    if (wantsRoomGroups) data.PutStringArray(ServerKeys::kRoomGroups, GroupStrings(context_.settings));
    peer.Send(net::MessageType::Login, net::Object()
                                           .PutObject(keys::kUser, net::ToObject(peer.user))
                                           .PutObject(keys::kParams, std::move(data)));

    if (const std::string& notice = context_.settings.login.notice; !notice.empty()) {
        peer.Send(net::MessageType::ModeratorMessage, net::Object().PutString(keys::kText, notice));
    }
}

const char* Server::WhyFull(const Peer& peer, const std::string& name) const {
    // Whoever logs in again takes the place of the older connection, which may be at another address.
    if (peer.IsLoggedIn()) return nullptr;
    const Peer* older = peers_.FindByName(name);
    const LoginSettings& login = context_.settings.login;
    if (!older && peers_.UserCount() >= login.userLimit) return "the server is full";
    if ((!older || older->address != peer.address) && peers_.UserCount(peer.address) >= login.usersPerAddress)
        return "too many players from this address";
    return nullptr;
}

}  // namespace hangars::server

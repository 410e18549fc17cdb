/*
 * Routes extension requests to a game room, to the coin desk or to an immediate answer, and
 * handles user searches and private messages. Whatever needs the account store runs through
 * context_.jobs in two steps: the first lambda works on copies of the request and on the shared
 * settings and accounts, and the second sends the reply to the peer. Searches and private messages
 * read only what the server holds in memory and finish within the call.
 */
#include "rules/ServerConstants.h"
#include "server/Server.h"
#include "server/accounts/Accounts.h"
#include "server/accounts/CoinDesk.h"
#include "server/config/ServerSettings.h"
#include "server/rooms/Room.h"

namespace hangars::server {

using rules::ServerConstants;
using rules::ServerKeys;
namespace keys = net::keys;

void Server::HandleExtensionRequest(Peer& peer, const net::Object& request) {
    const std::string& command = request.GetString(keys::kCommand);
    const net::Object& params = request.GetObject(keys::kParams);
    const int roomId = request.GetInt(keys::kRoom, net::kNoRoom);

    if (roomId != net::kNoRoom) {
        // A request that names a room the peer is not in is dropped without an answer.
        if (roomId != peer.roomId) return;
        // The wheel room is sorted out before the lookup below, because its requests go to the
        // coin desk and not to a room object.
        if (roomId == Rooms::kWheelRoomId) return AskCoinDesk(peer, command, params, /*isForWheel=*/true);
        // The result of Find is used unchecked, so a peer's roomId must name a room that rooms_
        // still holds.
        rooms_.Find(roomId)->HandleRequest(peer, command, params);
    } else if (command == ServerConstants::GET_USER_COUNT) {
        peer.Send(
            EncodeResponse(command, net::Object().PutInt(ServerKeys::kPlayerCount, peers_.UserCount())));
    } else if (command == ServerConstants::GET_MY_RECORD) {
        SendRecord(peer);
    } else {
        // Every other command ends up here, known or not. The desk may return no reply, and then
        // the peer hears nothing.
        AskCoinDesk(peer, command, params, /*isForWheel=*/false);
    }
}

void Server::SendRecord(Peer& peer) {
    // The peer's user name is its account id, since FinishLogin logs it in under account->id. The
    // job gets a copy and does not touch the peer.
    context_.jobs.Run(
        peer.lifetime, [&accounts = context_.accounts, id = peer.user.name] { return accounts.Find(id); },
        [this, &peer](const std::optional<Account>& account) {
            // The game saves this balance, so a made-up one would be worse than no answer.
            if (!account) return;
            peer.Send(
                EncodeResponse(ServerConstants::GET_MY_RECORD,
                               net::Object()
                                   .PutBool(ServerKeys::kIsInMaintenance, context_.settings.login.maintenance)
                                   .PutLong(ServerKeys::kServerCoins, account->coins)));
        });
}

void Server::AskCoinDesk(Peer& peer, const std::string& command, const net::Object& params, bool isForWheel) {
    // command and params are captured by value because the job can run after the request they
    // belong to is gone.
    context_.jobs.Run(
        peer.lifetime,
        [&settings = context_.settings, &accounts = context_.accounts, id = peer.user.name, command, params,
         isForWheel] {
            CoinDesk desk(settings, accounts);
            return isForWheel ? desk.HandleWheelRequest(id, command, params)
                              : desk.HandleZoneRequest(id, command, params);
        },
        [&peer](const std::optional<CoinDesk::Reply>& reply) {
            if (reply) peer.Send(EncodeResponse(reply->code, reply->params));
        });
}

void Server::FindUsers(const Peer& peer, const net::Object& request) const {
    std::vector<net::User> users;
    const Peer* found = peers_.FindByName(request.GetString(keys::kName));
    // The name finds one user at most, so the limit matters only by being above 0. An unknown name
    // or a limit of 0 still gets an answer, with an empty list.
    if (found && request.GetInt(keys::kLimit) > 0) users.push_back(found->user);
    peer.Send(net::MessageType::FindUsers, net::Object().PutObjectArray(keys::kUsers, net::ToObjects(users)));
}

void Server::PassOnPrivateMessage(const Peer& sender, const net::Object& request) const {
    const Peer* recipient = peers_.FindByUserId(request.GetInt(keys::kId));
    if (!recipient) return;
    if (!MayTalkPrivately(sender, *recipient)) {
        return sender.LogIncident(
            "refused a private message to a player it shares no room or invitation with");
    }
    // The sender's identity comes from the server's own record and not from the request, so a
    // client cannot write under another name. Text and parameters are passed on as they came.
    recipient->Send(net::MessageType::PrivateMessage,
                    net::Object()
                        .PutString(keys::kText, request.GetString(keys::kText))
                        .PutObject(keys::kUser, net::ToObject(sender.user))
                        .PutObject(keys::kParams, request.GetObject(keys::kParams)));
}

// User ids are public, so a message from a stranger could carry anybody off into a room of its choosing. An
// invitation is the inviter's own doing, so it lets only the invitee answer.
bool Server::MayTalkPrivately(const Peer& sender, const Peer& recipient) const {
    // Two peers outside any room have equal room ids, and so do two at the wheel. Without the
    // first two tests they would count as sharing a room.
    const bool shareARoom = sender.roomId != net::kNoRoom && sender.roomId != Rooms::kWheelRoomId &&
                            sender.roomId == recipient.roomId;
    // An agreement names one opponent and ends at `until` itself: with until at 5000 it holds at
    // 4999 and no longer at 5000.
    const auto agreedToPlayAgain = [now = context_.clock.Now()](const Peer& one, const Peer& other) {
        return one.playAgain && one.playAgain->opponentId == other.user.id && one.playAgain->until > now;
    };
    // The recipient comes first in IsOpen because it must be the inviter. An agreement to play
    // again counts whichever of the two made it.
    return shareARoom || invitations_.IsOpen(recipient.user.id, sender.user.id) ||
           agreedToPlayAgain(sender, recipient) || agreedToPlayAgain(recipient, sender);
}

}  // namespace hangars::server

#include "rules/ServerConstants.h"
#include "rules/ThrowItemType.h"
#include "server/accounts/Accounts.h"
#include "server/match/Match.h"

namespace hangars::server {
namespace {

using rules::DrawOfferEnd;
using rules::ServerConstants;
using rules::ServerKeys;

// In bytes. It is well above what the chat panel lets a player type.
constexpr std::size_t kMaxTextSize = 1024;
// The game asks for ten seconds from when its prompt shows, which can be well after the offer came.
constexpr Milliseconds kDrawOfferLife = 30 * kSecond;
// The game leaves the room a minute after the match; the one who invites then needs a moment for its room.
constexpr Milliseconds kTimeToPlayAgain = 2 * kMinute;

// Who sent a message is known from its connection. What the message says about that is never read.
net::Object From(int seat) { return net::Object().PutInt(ServerConstants::SENDER_INDEX, seat); }

net::Object& AddEnd(net::Object& reply, DrawOfferEnd end) {
    return reply.PutInt(ServerKeys::kDrawOfferEnd, static_cast<int>(end));
}

}  // namespace

void Match::HandleTalk(Seat& sender, std::string_view code, const net::Object& params) {
    const bool hasEnded = phase_ > Phase::Playing;
    if (code == ServerConstants::DRAW_REQUEST) {
        OnDrawRequest(sender);
    } else if (code == ServerConstants::DRAW_REPLY) {
        OnDrawReply(sender, params.GetBool(ServerKeys::kIsDrawAccepted));
    } else if (code == ServerConstants::SEND_EMOTION) {
        PassOnText(sender, code, ServerKeys::kEmotion, params);
    } else if (code == ServerConstants::SEND_DEFINDED_SENTENCE || code == ServerConstants::SEND_SENTENCE) {
        PassOnText(sender, code, ServerKeys::kMessage, params);
    } else if (code == ServerConstants::THROW_ITEM) {
        OnThrow(sender, params);
    } else if (code == ServerConstants::BUY_THROW_ITEM) {
        OnPurchase(sender, params.GetInt(ServerKeys::kItemType, -1));
    } else if (code == ServerConstants::PLAYAGAIN_WANT && hasEnded) {
        AllowToPlayAgain(/*isWished=*/true);
        Broadcast(code, From(sender.index).PutInt(ServerKeys::kSenderUserId, sender.peer->user.id));
    } else if (code == ServerConstants::PLAYAGAIN_EXIT && hasEnded) {
        AllowToPlayAgain(/*isWished=*/false);
        Broadcast(code, From(sender.index));
    }
}

void Match::OnDrawRequest(const Seat& sender) {
    bool isHeard = false;
    if (IsRunning() && !IsFourPlayer()) {
        for (Seat& seat : seats_) {
            if (seat.index == sender.index || !seat.IsPresent()) continue;
            seat.drawOffer.Start(kDrawOfferLife, [this, &seat] { EndOpenDraw(seat, DrawOfferEnd::Lapsed); });
            isHeard = true;
        }
    }
    if (isHeard) return Broadcast(ServerConstants::DRAW_REQUEST, From(sender.index));

    // The offerer's game waits for an answer, and no other draw can be offered until one comes.
    const int answerer = IsFourPlayer() ? sender.index : 1 - sender.index;
    net::Object reply = From(answerer).PutBool(ServerKeys::kIsDrawAccepted, false);
    if (IsRunning() && !IsFourPlayer()) AddEnd(reply, DrawOfferEnd::AnswererAway);
    sender.peer->Send(EncodeResponse(ServerConstants::DRAW_REPLY, std::move(reply)));
}

// Whoever is there hears that the offer to this seat is over without an answer.
void Match::EndOpenDraw(Seat& seat, DrawOfferEnd end) {
    seat.drawOffer.Stop();
    Broadcast(ServerConstants::DRAW_REPLY,
              AddEnd(From(seat.index).PutBool(ServerKeys::kIsDrawAccepted, false), end));
}

// A late answer finds the offer ended, and both players have heard how.
void Match::OnDrawReply(Seat& sender, bool accepts) {
    if (!IsRunning() || !sender.drawOffer.IsRunning()) return;
    sender.drawOffer.Stop();
    const auto announce = [this, seat = sender.index, accepts] {
        Broadcast(ServerConstants::DRAW_REPLY, From(seat).PutBool(ServerKeys::kIsDrawAccepted, accepts));
    };
    if (accepts) {
        Settle(/*winner=*/std::nullopt, announce);
    } else {
        announce();
    }
}

void Match::PassOnText(const Seat& sender, std::string_view code, std::string_view key,
                       const net::Object& params) {
    const std::string& text = params.GetString(key);
    if (!text.empty() && text.size() <= kMaxTextSize)
        Broadcast(code, From(sender.index).PutString(key, text));
}

void Match::OnThrow(const Seat& sender, const net::Object& params) {
    const int item = params.GetInt(ServerKeys::kItemType, -1);
    const int targetColour = params.GetInt(ServerKeys::kTargetIndex, -1);
    if (!rules::IsThrowItem(item) || targetColour < 0 || targetColour >= rules::kColourCount) return;

    const net::Object relay = From(sender.index)
                                  .PutInt(ServerKeys::kItemType, item)
                                  .PutBool(ServerKeys::kIsRightSide, params.GetBool(ServerKeys::kIsRightSide))
                                  .PutInt(ServerKeys::kTargetIndex, targetColour);
    context_.jobs.Run(
        lifetime_,
        [&accounts = context_.accounts, id = sender.id, item] { return accounts.UseThrowItem(id, item); },
        [this, relay](bool wasOwned) {
            if (wasOwned) Broadcast(ServerConstants::THROW_ITEM, relay);
        });
}

void Match::OnPurchase(const Seat& sender, int item) {
    if (!rules::IsThrowItem(item)) return;
    // The game takes the price off a second before it asks, and the stake may have been paid in that second.
    const std::int64_t coinsToKeep = phase_ > Phase::Playing ? 0 : stakes_.coinsRequired;
    context_.jobs.Run(
        lifetime_,
        [&accounts = context_.accounts, id = sender.id, item, coinsToKeep] {
            return accounts.BuyThrowItem(id, item, rules::kThrowItemsPerPurchase, rules::ThrowItemPrice(item),
                                         coinsToKeep);
        },
        [this, seat = sender.index, item](bool isBought) {
            if (isBought)
                return Broadcast(ServerConstants::BUY_THROW_ITEM,
                                 From(seat).PutInt(ServerKeys::kItemType, item));
            // The buyer's game has taken the price off and waits. Without an item, older games ignore it.
            if (seats_[seat].IsPresent())
                seats_[seat].peer->Send(EncodeResponse(ServerConstants::BUY_THROW_ITEM, From(seat)));
        });
}

// The first of the two to hear the other's wish sends a private message with a room of its own. Only a
// two-player match is played again.
void Match::AllowToPlayAgain(bool isWished) {
    if (IsFourPlayer() || !seats_[0].peer || !seats_[1].peer) return;
    const Milliseconds until = context_.clock.Now() + kTimeToPlayAgain;
    for (int seat = 0; seat < 2; ++seat) {
        Peer& peer = *seats_[seat].peer;
        if (isWished) {
            peer.playAgain = Peer::PlayAgain{seats_[1 - seat].peer->user.id, until};
        } else {
            peer.playAgain.reset();
        }
    }
}

}  // namespace hangars::server

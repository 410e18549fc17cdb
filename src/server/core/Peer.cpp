/*
 * Encodes what goes out to one connection, words its errors and log lines, and meters the messages
 * that come in. The sending overloads lead from an error to a code with text, then to a message
 * body, and end at the one that sends an encoded payload. The metering keeps a balance that grows
 * with the clock and shrinks with each message.
 */
#include "server/core/Peer.h"

#include <algorithm>

#include <fmt/core.h>

#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

// One message in the unit of the allowance. Milliseconds times messages per second give
// thousandths of a message, so a whole one is a second's worth.
constexpr std::int64_t kOneMessage = kSecond;

const char* Describe(net::RequestError error) {
    switch (error) {
        case net::RequestError::BadSettings:
            return "bad room settings";
        case net::RequestError::NameTaken:
            return "a room of that name exists";
        case net::RequestError::RoomFull:
            return "the room is full";
        case net::RequestError::WrongPassword:
            return "wrong password";
        case net::RequestError::NoSuchRoom:
            return "no such room";
        case net::RequestError::NoSuchInvitation:
            return "no such invitation";
    }
    // Reached for a value without a case above. The client then gets the code with an empty text.
    return "";
}

}  // namespace

std::string EncodeResponse(std::string_view code, net::Object params) {
    return net::EncodeMessage(
        net::MessageType::Extension,
        net::Object().PutString(net::keys::kCommand, code).PutObject(net::keys::kParams, std::move(params)));
}

Peer::Peer(Context& context, net::Listener& listener, net::ConnectionId connection, std::string_view address)
    : connection(connection),
      address(address),
      loginTimer(context.timers),
      context_(context),
      listener_(listener),
      allowance_(context.settings.network.messageBurst * kOneMessage),
      refilledAt_(context.clock.Now()) {}

void Peer::Send(net::MessageType type, const net::Object& body) const {
    Send(net::EncodeMessage(type, body));
}

void Peer::SendError(net::MessageType type, int code, std::string_view text) const {
    Send(type, net::Object().PutInt(net::keys::kCode, code).PutString(net::keys::kText, text));
}

void Peer::SendError(net::MessageType type, net::RequestError error) const {
    SendError(type, static_cast<int>(error), Describe(error));
}

void Peer::LogIncident(std::string_view what) const {
    context_.incidents.Note(IsLoggedIn() ? fmt::format("{} ({})", address, user.name) : address, what);
}

bool Peer::TakeAllowance() {
    const NetworkSettings& limits = context_.settings.network;
    const Milliseconds now = context_.clock.Now();
    // At 20 messages per second, 50 ms add 50 * 20 = 1000, which is one message. The cap keeps a
    // quiet connection from saving up more than one burst.
    allowance_ = std::min(allowance_ + (now - refilledAt_) * limits.messagesPerSecond,
                          limits.messageBurst * kOneMessage);
    refilledAt_ = now;
    // Unlike Allowance::Take, this charges a refused message too. The balance goes below zero, and
    // a peer that keeps flooding has to stay quiet for longer before it is heard again.
    allowance_ -= kOneMessage;
    return allowance_ >= 0;
}

}  // namespace hangars::server

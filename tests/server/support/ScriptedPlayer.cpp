#include "server/support/ScriptedPlayer.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "rules/ActionStrings.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"

namespace hangars::server {

using rules::ServerConstants;
using rules::ServerKeys;

using net::EventType;
using net::Object;

ScriptedPlayer::ScriptedPlayer(net::Network& network, std::string token)
    : client(net::Client::Create(network, std::move(token))) {
    for (int type = 0; type <= static_cast<int>(EventType::RoomFindResult); ++type) {
        subscriptions_.push_back(client->Subscribe(static_cast<EventType>(type),
                                                   [this](const net::Event& event) { OnEvent(event); }));
    }
}

void ScriptedPlayer::Connect(const std::string& loginName, int port) {
    loginName_ = loginName;
    client->Connect({.host = "127.0.0.1", .port = port});
}

void ScriptedPlayer::Send(std::string_view command, Object params) {
    client->SendExtensionRequest(command, std::move(params), client->LastJoinedRoom().get());
}

void ScriptedPlayer::Report(std::string_view command, std::string_view action, Object params) {
    if (!params.ContainsKey(ServerKeys::kActionId)) params.PutInt(ServerKeys::kActionId, actionId);
    Send(command, params.PutString(ServerKeys::kActionString, action));
}

void ScriptedPlayer::CreateRoom(const std::string& name, const std::string& group, int size,
                                const std::string& password) {
    client->CreateGameRoom({.name = name, .password = password, .groupId = group, .maxUsers = size});
}

void ScriptedPlayer::PlayTurn(int number) {
    if (board->HasFinished(turnSeat)) {
        return Report(GameCommand(ServerConstants::GAME_ENDED),
                      rules::EndActionString::ToReport(turnSeat, {turnSeat, 1 - turnSeat}));
    }
    if (numberToMove_ == 0)
        return Report(GameCommand(ServerConstants::ROLLED),
                      rules::RollActionString{turnSeat, number}.ToReport());
    int plane = 0;
    while (!board->CanMove(turnSeat, plane, numberToMove_)) ++plane;
    Report(GameCommand(ServerConstants::PLANE_SELECTED),
           rules::MoveActionString{turnSeat, numberToMove_, plane}.ToReport());
}

std::optional<net::Event> ScriptedPlayer::Take(EventType type) {
    const auto found =
        std::find_if(events.begin(), events.end(), [&](const auto& event) { return event.type == type; });
    if (found == events.end()) return std::nullopt;
    net::Event event = std::move(*found);
    events.erase(found);
    return event;
}

std::optional<Object> ScriptedPlayer::Take(std::string_view code) {
    const auto found =
        std::find_if(events.begin(), events.end(), [&](const auto& event) { return event.cmd == code; });
    if (found == events.end()) return std::nullopt;
    Object params = std::move(found->params);
    events.erase(found);
    return params;
}

std::vector<std::string> ScriptedPlayer::TakeActions() { return std::exchange(actions_, {}); }

void ScriptedPlayer::OnEvent(const net::Event& event) {
    events.push_back(event);
    if (event.type == EventType::Connection && event.success) {
        client->Login(
            loginName_, "x", rules::kZoneName,
            Object().PutString(ServerKeys::kPassword, "blankcred0").PutBool(ServerKeys::kRoomGroups, false));
    } else if (event.type == EventType::Login) {
        id = event.user.name;
    } else if (event.cmd == ServerConstants::INIT_GAME) {
        const std::vector<std::string>& ids = event.params.GetStringArray(ServerKeys::kPlayerIds);
        seat = static_cast<int>(std::find(ids.begin(), ids.end(), id) - ids.begin());
        board.emplace(static_cast<int>(ids.size()));
    } else if (event.cmd == ServerConstants::GET_REJOIN_DATA) {
        for (const std::string& action : event.params.GetStringArray(ServerKeys::kMissedActions))
            Follow(action);
    } else if (event.params.ContainsKey(ServerKeys::kActionId)) {
        EXPECT_EQ(event.params.GetInt(ServerKeys::kActionId), actionId + rules::kActionIdLead);
        Follow(event.params.GetString(ServerKeys::kActionString));
    }
}

void ScriptedPlayer::Follow(const std::string& action) {
    actions_.push_back(action);
    ++actionId;
    numberToMove_ = 0;
    switch (rules::KindOf(action)) {
        case rules::ActionKind::Roll: {
            const auto roll = rules::RollActionString::ParseRelay(action).value();
            if (roll.isThirdSix) board->SendPlanesHome(roll.seat);
            if (roll.nextSeat == roll.seat) numberToMove_ = roll.number;
            turnSeat = roll.nextSeat;
            break;
        }
        case rules::ActionKind::Move: {
            const auto move = rules::MoveActionString::ParseRelay(action).value();
            board->Move(move.seat, move.plane, move.number);
            turnSeat = move.nextSeat;
            break;
        }
        case rules::ActionKind::Resign4X: {
            const auto resignation = rules::Resign4XActionString::ParseRelay(action).value();
            board->SendPlanesHome(resignation.seat);
            turnSeat = resignation.nextSeat;
            break;
        }
        default:
            hasEnded = true;
    }
}

}  // namespace hangars::server

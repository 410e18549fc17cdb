#include "server/support/Table.h"

#include <stdexcept>

#include "rules/ServerConstants.h"
#include "support/ActionWords.h"

namespace hangars::server {

using rules::ServerConstants;

ScriptedPlayer& Table::AddPlayer(const std::string& loginName, int installation, const std::string& address) {
    const std::string token = Token(installation < 0 ? static_cast<int>(players_.size()) : installation);
    links_.push_back(&server.AddLink(address));
    ScriptedPlayer& player = players_.emplace_back(*links_.back(), token);
    player.Connect(loginName);
    Pass();
    Pass();
    return player;
}

void Table::Pass(Milliseconds time) {
    server.Advance(time);
    for (ScriptedPlayer& player : players_) player.client->ProcessEvents();
}

void Table::Gather(int count, const std::string& group) {
    for (int i = 0; i < count; ++i) {
        ScriptedPlayer& player = AddPlayer();
        if (i == 0) {
            player.CreateRoom("room", group, count);
        } else {
            player.client->JoinRoom("room", "");
        }
        Pass();
        player.Send(InitCommand(ServerConstants::INIT_ME));
        Pass();
    }
    roomId = players_[0].client->LastJoinedRoom()->id;
}

void Table::Start(int count, const std::string& group) {
    Gather(count, count == 4 ? "FD" : group);
    players_[0].Send(InitCommand(ServerConstants::START_GAME));
    Pass();
    for (ScriptedPlayer& player : players_) player.Send(InitCommand(ServerConstants::CAN_START_GAME));
    Pass();
    for (ScriptedPlayer& player : players_) player.events.clear();
}

void Table::Cut(int index) {
    Link(index).Cut();
    Pass();
}

net::Object Table::Rejoin(int index) {
    ScriptedPlayer& player = players_[index];
    player.Connect(player.id);
    Pass();
    Pass();
    player.client->JoinRoom(roomId, server.settings.passwords.rejoin);
    Pass();
    player.Send(GameCommand(ServerConstants::GET_REJOIN_DATA),
                net::Object().PutInt(rules::ServerKeys::kLastActionId, player.actionId));
    Pass();
    return player.Take(ServerConstants::GET_REJOIN_DATA).value();
}

void Table::Report(int index, std::string_view command, std::string_view action, net::Object params) {
    players_[index].Report(command, action, std::move(params));
    Pass();
}

void Table::Roll(int index, int number, net::Object params) {
    Report(index, GameCommand(rules::ServerConstants::ROLLED), RollReport(index, number), std::move(params));
}

void Table::Move(int index, int number, int plane, net::Object params) {
    Report(index, GameCommand(rules::ServerConstants::PLANE_SELECTED), MoveReport(index, number, plane),
           std::move(params));
}

int Table::PlayUntilASeatFinishes() {
    constexpr int kMostActions = 5000;
    Random dice(7);
    for (int action = 0; action < kMostActions; ++action) {
        const int seat = players_[0].turnSeat;
        if (players_[0].board->HasFinished(seat)) return seat;
        players_[seat].PlayTurn(dice.Between(1, rules::kDieFaces));
        Pass(100);
    }
    throw std::runtime_error("the match does not end");
}

}  // namespace hangars::server

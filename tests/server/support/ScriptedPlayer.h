#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "net/Client.h"
#include "rules/MatchBoard.h"

namespace hangars::server {

// A client that speaks the protocol without a screen. It keeps every event for the test to take, and follows
// its match on a board of its own, from nothing but the relays.
class ScriptedPlayer {
public:
    ScriptedPlayer(net::Network& network, std::string token);

    // Logs in as soon as the connection is there.
    void Connect(const std::string& loginName = "guest", int port = 0);
    // To the room that it is in.
    void Send(std::string_view command, net::Object params = {});
    void Report(std::string_view command, std::string_view action, net::Object params = {});
    void CreateRoom(const std::string& name, const std::string& group, int size = 2,
                    const std::string& password = {});
    // The next report of the seat whose turn it is. `number` is used if that is a roll.
    void PlayTurn(int number);

    // Each removes and returns the oldest event or response of that kind.
    std::optional<net::Event> Take(net::EventType type);
    std::optional<net::Object> Take(std::string_view code);
    // The action strings relayed since the last call.
    std::vector<std::string> TakeActions();

    const std::shared_ptr<net::Client> client;
    std::string id;
    int seat = -1;
    int actionId = -1;
    int turnSeat = 0;
    std::optional<rules::MatchBoard> board;
    bool hasEnded = false;
    std::deque<net::Event> events;

private:
    void OnEvent(const net::Event& event);
    void Follow(const std::string& action);

    std::vector<net::Subscription> subscriptions_;
    std::string loginName_;
    std::vector<std::string> actions_;
    int numberToMove_ = 0;
};

}  // namespace hangars::server

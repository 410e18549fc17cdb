#pragma once

#include <array>
#include <memory>
#include <random>
#include <string>

#include <asio/io_context.hpp>
#include <asio/ssl/context.hpp>
#include <asio/steady_timer.hpp>

#include "Samples.h"
#include "net/Message.h"
#include "rules/MatchBoard.h"

namespace hangars::bench {

// What the tables of one load share.
struct Hall {
    // The bare relay needs no login and no room, and is sent the same reports.
    bool isBareRelay = false;
    int port = 0;
    // The mean wait between a table's actions.
    std::chrono::milliseconds pace{0};

    asio::ssl::context tls;
    asio::io_context io{1};
    std::mt19937 random{1};

    int tablesStarted = 0;
    int matchesSettled = 0;
    // From a report's sending until both seats have its relay.
    Samples relayMilliseconds;
};

// Two players on connections of their own, who log in and play one legal match after another. A table that
// sits down again under the same number in the same program logs in again as the same accounts. Losing a
// connection, or any refusal, throws out of the hall's loop.
class Table {
public:
    Table(Hall& hall, int number);
    ~Table();

    int ActionsPlayed() const { return actionsPlayed_; }

private:
    class Player;
    struct Match {
        rules::MatchBoard board{2};
        int actionId = -1;
        int seat = 0;
        int rolled = 0;  // 0 while a roll is due.
    };

    // Most steps are complete when both players have heard of them: true at every second call.
    bool HaveBothHeard();
    void OnConnected();
    void OnMessage(Player& player, const net::Message& message);
    void OnResponse(Player& player, const std::string& code);
    void CreateRoom();
    void Request(Player& player, const std::string& command, net::Object params = {}) const;
    std::string Token(const Player& player) const;

    void StartMatch();
    void ActLater();
    void Act();
    std::string Roll();
    std::string Move();

    Hall& hall_;
    const int number_;
    const int seating_;
    asio::steady_timer timer_;
    std::array<std::shared_ptr<Player>, 2> players_;  // By seat.
    bool hasOneHeard_ = false;
    int matchesStarted_ = 0;
    int actionsPlayed_ = 0;
    Stopwatch sinceReport_;

    int roomId_ = net::kNoRoom;
    Match match_;
};

}  // namespace hangars::bench

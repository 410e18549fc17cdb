#pragma once

#include <deque>
#include <string>
#include <vector>

#include "server/Simulation.h"
#include "server/match/Match.h"
#include "server/support/ScriptedPlayer.h"

namespace hangars::server {

using Actions = std::vector<std::string>;

// A simulated server and the scripted players of one test.
class Table {
public:
    static constexpr std::int64_t kStartingCoins = 5000;
    // A stake of 100, and a ratio zone with a base of 200.
    static constexpr const char* kGroup = "G1";
    static constexpr const char* kRatioGroup = "G3";

    static std::string Token(int installation) {
        return std::string(32, static_cast<char>('a' + installation));
    }

    ScriptedPlayer& operator[](int index) { return players_[index]; }
    net::MemoryLink& Link(int index) { return *links_[index]; }

    // Connects and tries to log in. Each player is an installation of its own unless one is given, and has an
    // address of its own unless one is given.
    ScriptedPlayer& AddPlayer(const std::string& loginName = "guest", int installation = -1,
                              const std::string& address = {});
    // Lets time pass, and has every player process its events.
    void Pass(Milliseconds time = 0);

    // New players fill a room and receive "ig". Player i has seat i.
    void Gather(int count, const std::string& group);
    // And go through the start. Their events so far are thrown away.
    void Start(int count, const std::string& group = kGroup);
    // A cut connection, then the way back as far as the reply to "ga.gr".
    void Cut(int index);
    net::Object Rejoin(int index);

    // One report, and its relay if there is one.
    void Report(int index, std::string_view command, std::string_view action, net::Object params = {});
    // Player i rolls, or moves a plane, for its own seat.
    void Roll(int index, int number, net::Object params = {});
    void Move(int index, int number, int plane, net::Object params = {});
    // Each seat plays for itself, until one has all its planes home. Returns that seat.
    int PlayUntilASeatFinishes();

    const Match& GetMatch() const { return *server.FindMatch(roomId); }
    Account AccountOf(int index) { return server.accounts.Find(players_[index].id).value(); }
    std::int64_t Winnings(int index) { return AccountOf(index).coins - kStartingCoins; }

    Simulation server;
    int roomId = net::kNoRoom;

private:
    std::deque<ScriptedPlayer> players_;
    std::vector<net::MemoryLink*> links_;
};

}  // namespace hangars::server

#pragma once

#include <cstdint>
#include <memory>

#include "net/MemoryNetwork.h"
#include "server/Clock.h"
#include "server/Random.h"
#include "server/accounts/Accounts.h"
#include "server/config/Secrets.h"
#include "server/config/ServerSettings.h"
#include "server/core/JobQueue.h"
#include "server/web/WebApi.h"

namespace hangars::server {

class Match;
class Server;

// The real server and web API inside another program: no socket, no thread, no file, and a clock that moves
// only in Advance. One seed gives one run. A test or a tool owns it and gives each game a link.
class Simulation {
public:
    // 2026-01-05 04:00 UTC, which is noon of the server's day.
    static constexpr Milliseconds kDefaultStart = 1'767'585'600 * kSecond;

    explicit Simulation(ServerSettings settings = {}, std::uint64_t seed = 1,
                        Milliseconds start = kDefaultStart);
    ~Simulation();

    // Without an address the link gets one of its own.
    net::MemoryLink& AddLink(std::string address = {}) { return network_.AddLink(std::move(address)); }
    // Over a link without delay, one call carries a request there and its answer back.
    void Advance(Milliseconds time);

    // A crash: connections, rooms and running matches are lost, the accounts are kept.
    void Stop();
    void Start();

    // Null when the room has no match. Valid until the next Advance.
    const Match* FindMatch(int roomId) const;
    // Not while it is stopped.
    const Server& GetServer() const { return *server_; }
    const WebApi& Web() const { return web_; }

    // Read at every request, so a change takes effect at once.
    ServerSettings settings;
    ManualClock clock;
    Random random;
    const Secrets secrets;
    Accounts accounts;

private:
    WebApi web_;
    net::MemoryNetwork network_;
    JobQueue jobs_;
    std::unique_ptr<Server> server_;
};

}  // namespace hangars::server

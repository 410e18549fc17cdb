#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/web/HttpClient.h"
#include "server/Simulation.h"

namespace hangars {

class Driver;
struct TestDevice;

// The real server and web API for drivers to play on. It and all its games share one virtual clock: a frame
// of any of them is a frame of all. It must outlive them.
class TestServer : public server::Simulation {
public:
    // While set, the web API answers as if no server were there.
    bool isWebDown = false;

    using Simulation::Simulation;

    // The game server and the web API both, until ComeUp.
    void GoDown();
    void ComeUp();
    // Runs the server and then one frame of each game.
    void Step(double seconds);
    double UtcSeconds() const;

private:
    friend class Driver;

    // Sets the device up as the server's client.toml would.
    net::MemoryLink& Join(Driver& game, TestDevice& device);
    std::optional<platform::HttpReply> Answer(const platform::HttpRequest& request) const;

    std::vector<Driver*> games_;
    int devicesJoined_ = 0;
    double millisecondsOwed_ = 0;
};

}  // namespace hangars

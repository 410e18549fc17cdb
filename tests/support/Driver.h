#pragma once

#include <memory>
#include <string>

#include "support/EngineDriver.h"
#include "support/TestDevice.h"

namespace hangars {

namespace net {
class MemoryLink;
class MemoryNetwork;
}  // namespace net

class TestServer;

// The whole game, with its real scenes, on a test device. `Driver game;` stands at the main menu with no
// server in reach; `Driver game(server);` finds that one.
class Driver : public EngineDriver {
public:
    struct Options {
        Setup setup;  // On a server, the date is the server's and each game gets a seed of its own.
        TestServer* server = nullptr;
        std::string language;  // Empty for the one that the device has saved.
        bool launches = true;  // False leaves time to prepare the device before Launch.
    };

    TestDevice device;
    // While set, the game gets no frames and the server and the other games go on. The first frame after it
    // is as long as the whole pause.
    bool isFrozen = false;

    Driver();
    explicit Driver(TestServer& server);
    explicit Driver(Options options);
    ~Driver() override;

    // Starts the game on what the device holds, killing it first if it runs, and runs the menu's first frame.
    // With `instead`, that is called in place of loading the menu.
    void Launch(const std::function<void()>& instead = {});
    // Ends the game between two frames without warning, as a crash would.
    void Kill();
    bool IsRunning() const { return HasEngine(); }

    // This device's way to the server, for putting faults on it.
    net::MemoryLink& Link() { return *link_; }

    void Step() override;

private:
    friend class TestServer;

    void RunFrame(double seconds);
    void Leave();

    Options options_;
    std::unique_ptr<net::MemoryNetwork> deadNetwork_;
    net::MemoryLink* link_ = nullptr;
    double secondsMissed_ = 0;
};

}  // namespace hangars

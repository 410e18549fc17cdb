#pragma once

#include <array>
#include <memory>
#include <string>

#include "game/match/MatchEnums.h"
#include "support/EngineDriver.h"
#include "support/LocalSetup.h"
#include "support/Position.h"
#include "support/TestDevice.h"

namespace hangars {

namespace net {
class MemoryLink;
class Network;
class MemoryNetwork;
}  // namespace net

class GameBoardController;
class GameUtil;
class TestServer;

// Where a seat's four planes stand.
using Lands = std::array<int, 4>;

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
    // While set, the game connects through it instead of Link(). Read at Launch.
    net::Network* network = nullptr;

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
    // Also what is on its way between the device and its servers, and on a test server, what is pending for
    // any game on it: their frames all run together, so one settles only when all of them have.
    std::vector<std::string> Pending() override;

    // A local game, opened without the menu's pages: new, from a position, or from the device's save.
    void StartLocal(const LocalSetup& setup);
    void StartLocal(const LocalSetup& setup, const Position& position, MyColour turn = MyColour::RED);
    void ContinueLocal();

    // These play by taps, and return when a person can act again or a dialog has stopped the game.
    void Roll(int number);
    void MovePlane(int plane);
    void RollAndMove(int number, int plane);
    void WaitForPerson();
    // Only the tap.
    void TapPlane(MyColour colour, int plane);
    // Makes the next roll of the 2D die end on that number, and the faces drawn after it these.
    void LoadDice(int number, const std::vector<int>& further = {});

    // Changes the die of the running game, as the pause dialog would.
    void UseDice3D(Dice3DType type);

    GameBoardController& Match();
    hangars::Lands Lands(MyColour colour);
    MyColour CurrentColour();

protected:
    // One frame of this game, with the seconds that the server's clock or its own has moved on.
    virtual void RunFrame(double seconds);

private:
    friend class TestServer;

    void Leave();
    void OpenBoard();
    std::vector<std::string> PendingHere();

    Options options_;
    std::unique_ptr<net::MemoryNetwork> deadNetwork_;
    net::MemoryLink* link_ = nullptr;
    double secondsMissed_ = 0;
};

// This game's state. It becomes the game that GetInstance() speaks of.
GameUtil& StateOf(Driver& game);

}  // namespace hangars

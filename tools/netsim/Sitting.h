#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Bot.h"
#include "support/TestServer.h"

namespace hangars {

// One seed's worth of play on a server and devices of its own: two or four people meet from their main menus,
// play a match and perhaps a rematch, and go home. Whatever goes wrong throws a DriverError.
class Sitting {
public:
    Sitting(std::uint64_t seed, Tally& tally);

    void Play();
    double Seconds() const { return server_.UtcSeconds() - start_; }
    // The mishaps of the last match, and what each game has logged.
    std::string Story() const;

private:
    void Meet();
    void PlayMatch();
    bool MayPlayAgain();
    void PlayAgain();
    void GoHome();
    void RunUntil(const std::function<bool(Bot&)>& isDone, const char* what);
    void Step();

    Random random_;
    Tally& tally_;
    TestServer server_;
    std::vector<std::unique_ptr<Bot>> owned_;
    std::vector<Bot*> bots_;
    double start_;
    double frameSeconds_;
    std::string mishaps_;
};

}  // namespace hangars

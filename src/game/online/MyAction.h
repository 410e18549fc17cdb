#pragma once

#include <string>

namespace hangars {

// One action of an online match as the server relayed it. The match driver queues these.
struct MyAction {
    std::string actionString;
    int timePassed = -1;  // The server's seconds since the start; -1 for the end of the game.
    // Of the relay; none for what a rejoin or a question of where the match stands brought.
    int actionId = -1;

    // The letter of its kind.
    std::string GetCommand() const { return actionString.substr(0, 1); }
};

}  // namespace hangars

#pragma once

#include <gtest/gtest.h>

#include "ScriptedServer.h"
#include "game/match/GameBoardController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/online/PlayerInfoController.h"
#include "game/services/GameUtil.h"
#include "support/Driver.h"

namespace hangars {

namespace net {
inline void PrintTo(const Object& object, std::ostream* out) { *out << object.ToString(); }
}  // namespace net

// One whole game on a scripted server, with the test in the place of the server and the other players.
class ScriptedGame : public testing::Test {
protected:
    struct Table {
        int mySeat = 0;
        int seats = 2;
        bool isRatioZone = false;
        std::string group;  // As the login offers it; empty for the usual group of the kind.
    };

    // Starts the game, or kills it and starts it again, and leaves it at the menu.
    void Launch();
    void LogIn();

    static net::Object StartPayload(const Table& table);
    // Up to the moment at which the server is to send the start payload.
    void EnterRoom(const Table& table);
    // With the start payload of the table, unless another is given.
    void StartMatch(const Table& table, std::optional<net::Object> payload = std::nullopt);
    // Kills the game, and follows the next one until it asks for what it has missed. Gives that request.
    net::Object Restart();
    void AnswerRejoin(int turnSeat, const std::vector<std::string>& missed = {});

    // With the next action id.
    void Relay(const std::string& action, net::Object params = {});
    // Relays each action, and waits until the board has completed it.
    void Play(const std::vector<std::string>& actions);
    void WaitForBoard();
    // Gives the action string that the game reports.
    std::string RollDie(int number);
    net::Object WaitForRequest(std::string_view command, double mostSeconds = 10);
    // Checks the text of the message box, and presses its first button.
    void Acknowledge(std::string_view messageKey);

    GameBoardSFSController& MatchDriver() { return game.The<GameBoardSFSController>(); }
    PlayerDisplayController& Panel(int position);
    bool IsResultShown();
    static GameUtil& State() { return GameUtil::GetInstance(); }

    ScriptedServer server;
    Driver game{Driver::Options{.launches = false}};
    int actionCount = 0;
    int serverSeconds = 0;  // What the relays are stamped with; 0 stands for no lag.
};

}  // namespace hangars

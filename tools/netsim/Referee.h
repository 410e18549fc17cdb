#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Bot.h"
#include "rules/MatchBoard.h"

namespace hangars {

namespace server {
class Match;
}

// Watches one match on the server and on every device, and throws a DriverError when they disagree or one of
// them stops getting anywhere.
class Referee {
public:
    // The match scene must be up on every device.
    Referee(TestServer& server, std::span<Bot* const> bots, Tally& tally);

    // Once a frame.
    void Watch(double now);
    // Something is being done to this device until then, which may cost it its place in the match.
    void Excuse(const Bot& bot, double until);

    int ActionCount() const { return actionCount_; }
    // The last move has been made, or the match has ended in another way.
    bool IsDecided() const { return isOver_ || hasFinisher_; }
    bool IsOverEverywhere();
    void CompareResults();

private:
    struct Seat {
        Bot* bot = nullptr;
        std::string id;
        Ref<GameBoardSFSController> driver;
        std::optional<int> comparedAt;  // The action id, in this scene.
        int furthestAction = -1;
        double lastProgress = 0;
        double nextHomeCheck = 0;
        std::optional<double> homeSince;
    };

    void WatchServer(const server::Match* match, double now);
    void WatchBoard(Seat& seat, GameBoardSFSController& driver, double now);
    void WatchMenu(Seat& seat, const server::Match* match, double now);
    void CompareBoard(const Seat& seat, const GameBoardSFSController& driver);
    [[noreturn]] void Fail(const Seat& seat, const std::string& what) const;

    TestServer& server_;
    Tally& tally_;
    std::vector<Seat> seats_;
    int roomId_ = 0;
    std::map<int, rules::MatchBoard> boards_;  // By the number of actions played.
    int actionCount_ = 0;
    double lastAction_ = 0;
    bool isOver_ = false;
    bool hasFinisher_ = false;
    bool hasFaults_ = false;
};

}  // namespace hangars

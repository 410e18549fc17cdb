#pragma once

#include <optional>
#include <string_view>

#include "Tally.h"
#include "engine/Random.h"
#include "support/Driver.h"

namespace hangars {

class GameBoardSFSController;

// The person at one device. Every so often they look at the screen and tap whatever takes the match on, or
// takes them back into it. Nothing they do waits, so that all the players of a table act in the same frames.
class Bot {
public:
    enum class Plan { Play, OfferDraw, Resign, PlayAgain, Leave };

    Driver game;
    Plan plan = Plan::Play;
    double idleUntil = 0;  // Until then they leave their turns to the countdown.

    Bot(const Driver::Options& options, std::uint64_t seed, Tally& tally);

    // Once a frame.
    void Act(double now);
    bool IsAwake() const { return game.IsRunning() && !game.isFrozen; }

    // Null unless the match scene is up.
    GameBoardSFSController* MatchDriver();
    bool SeesResult();
    // How long the result of the match has been up, or zero.
    double ResultAge(double now) const { return resultSince_ ? now - *resultSince_ : 0; }
    // In the menu, with no match to go back to.
    bool IsHome();

private:
    bool DismissOverlays();
    void ActInMenu(double now);
    void ActInMatch(const GameBoardSFSController& driver, double now);
    void Play(const GameBoardSFSController& driver);
    bool AnswerPrompt();
    bool UseCard();
    void ChoosePlane(const GameBoardController& board);
    bool Tap(std::string_view path);
    void Press(const GameObject& object);

    Random random_;
    Tally& tally_;
    Ref<GameBoardSFSController> driver_;
    std::optional<Vec2> fingerAt_;
    double nextLook_ = 0;
    double behindGateSince_ = 0;
    std::optional<double> resultSince_;
};

}  // namespace hangars

#pragma once

#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "Referee.h"

namespace hangars {

// What befalls the players of one match, drawn from the seed: faults of their networks and devices, spells of
// idleness, and the wish for a draw or to resign.
class Mishaps {
public:
    Mishaps(std::span<Bot* const> bots, Referee& referee, Random& random, Tally& tally, double now);

    // Once a frame. True when something has happened.
    bool Strike(double now);
    bool AreOver() const { return due_.empty() && recoveries_.empty(); }
    // One line for each, with its time in the match.
    const std::string& Story() const { return story_; }

private:
    void ScheduleFault(double at);
    void Schedule(double at, void (Mishaps::*mishap)(Bot&, double));
    void Note(Count count, const Bot& bot, double now, double seconds);

    void Stall(Bot& bot, double now);
    void Cut(Bot& bot, double now);
    void Freeze(Bot& bot, double now);
    void Kill(Bot& bot, double now);
    void Idle(Bot& bot, double now);
    void OfferDraw(Bot& bot, double now);
    void Resign(Bot& bot, double now);
    double DrawOutage();

    std::span<Bot* const> bots_;
    Referee& referee_;
    Random& random_;
    Tally& tally_;
    double start_;
    bool hasFaults_;
    bool isDecided_ = false;
    std::multimap<double, std::function<void(double now)>> due_;
    std::multimap<double, std::function<void()>> recoveries_;
    std::string story_;
};

}  // namespace hangars

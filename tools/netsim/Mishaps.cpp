#include "Mishaps.h"

#include "net/MemoryNetwork.h"

namespace hangars {
namespace {

constexpr float kUsualMatchSeconds = 600;
constexpr float kStartSeconds = 3;
constexpr float kEndSeconds = 4;
constexpr float kBurstSeconds = 15;
constexpr int kMostFaults = 12;

}  // namespace

Mishaps::Mishaps(std::span<Bot* const> bots, Referee& referee, Random& random, Tally& tally, double now)
    : bots_(bots),
      referee_(referee),
      random_(random),
      tally_(tally),
      start_(now),
      hasFaults_(random.Range(0, 3) > 0) {
    const auto happens = [this](int odds) { return random_.Range(0, odds) == 0; };
    const auto anyTime = [&] { return now + random_.Range(0.F, kUsualMatchSeconds); };

    // A third of the matches stay free of faults. In the others they come in bursts, so that one strikes
    // while the device is getting over another, and now and then during the start.
    double at = happens(8) ? now + random_.Range(0.F, kStartSeconds) : anyTime();
    for (int left = hasFaults_ ? random_.Range(1, kMostFaults + 1) : 0; left > 0; --left) {
        ScheduleFault(at);
        at = happens(2) ? at + random_.Range(0.F, kBurstSeconds) : anyTime();
    }

    while (happens(3)) Schedule(anyTime(), &Mishaps::Idle);
    // Two players may well decide in the same moment, so that the endings cross.
    at = anyTime();
    while (happens(3)) Schedule(at, bots.size() == 2 && happens(2) ? &Mishaps::OfferDraw : &Mishaps::Resign);
}

void Mishaps::ScheduleFault(double at) {
    constexpr std::array kFaults = {&Mishaps::Stall, &Mishaps::Cut, &Mishaps::Freeze, &Mishaps::Kill};
    Schedule(at, kFaults[random_.Range(0, static_cast<int>(kFaults.size()))]);
}

void Mishaps::Schedule(double at, void (Mishaps::*mishap)(Bot&, double)) {
    Bot* bot = bots_[random_.Range(0, static_cast<int>(bots_.size()))];
    due_.emplace(at, [this, bot, mishap](double now) {
        if (bot->IsAwake() && !bot->SeesResult()) (this->*mishap)(*bot, now);
    });
}

bool Mishaps::Strike(double now) {
    const std::size_t toldBefore = story_.size();
    // The few seconds between the decision and the result would hardly ever be hit by chance.
    if (referee_.IsDecided() && !std::exchange(isDecided_, true)) {
        due_.clear();
        if (hasFaults_ && random_.Range(0, 2) == 0) ScheduleFault(now + random_.Range(0.F, kEndSeconds));
    }
    while (!due_.empty() && due_.begin()->first <= now) {
        due_.extract(due_.begin()).mapped()(now);
    }
    while (!recoveries_.empty() && recoveries_.begin()->first <= now) {
        recoveries_.extract(recoveries_.begin()).mapped()();
    }
    return story_.size() > toldBefore;
}

void Mishaps::Note(Count count, const Bot& bot, double now, double seconds) {
    tally_.Add(count);
    story_ += fmt::format("{:7.1f} s, action {}: {}, player {}, {:.1f} s\n", now - start_,
                          referee_.ActionCount(), Tally::kNames[static_cast<std::size_t>(count)],
                          std::find(bots_.begin(), bots_.end(), &bot) - bots_.begin(), seconds);
}

// Mostly short; sometimes beyond the 30 seconds of an unasked rejoin, or the two minutes that a seat is kept.
double Mishaps::DrawOutage() {
    constexpr std::array kLongest = {2.F, 6.F, 6.F, 12.F, 12.F, 25.F, 25.F, 60.F, 150.F};
    return random_.Range(0.1F, kLongest[random_.Range(0, static_cast<int>(kLongest.size()))]);
}

void Mishaps::Stall(Bot& bot, double now) {
    const double seconds = DrawOutage();
    bot.game.Link().Stall(static_cast<int>(seconds * 1000));
    recoveries_.emplace(now + seconds, [] {});
    referee_.Excuse(bot, now + seconds);
    Note(Count::Stalls, bot, now, seconds);
}

void Mishaps::Cut(Bot& bot, double now) {
    const double seconds = random_.Range(0, 2) == 0 ? 0 : DrawOutage();
    bot.game.Link().Cut();
    bot.game.Link().SetDown(true);
    recoveries_.emplace(now + seconds, [&bot] { bot.game.Link().SetDown(false); });
    referee_.Excuse(bot, now + seconds);
    Note(Count::Cuts, bot, now, seconds);
}

// Either the system has put the game in the background and says so, or the game simply hangs.
void Mishaps::Freeze(Bot& bot, double now) {
    const double seconds = DrawOutage();
    const bool isTold = random_.Range(0, 2) == 0;
    if (isTold) {
        bot.game.Use().Post({.type = InputEvent::Type::Background});
        bot.game.StepAlone(0);
    }
    bot.game.isFrozen = true;
    recoveries_.emplace(now + seconds, [&bot, isTold] {
        bot.game.isFrozen = false;
        if (isTold) bot.game.Use().Post({.type = InputEvent::Type::Foreground});
    });
    referee_.Excuse(bot, now + seconds);
    Note(Count::Freezes, bot, now, seconds);
}

void Mishaps::Kill(Bot& bot, double now) {
    const double seconds = DrawOutage();
    bot.game.Kill();
    recoveries_.emplace(now + seconds, [&bot] { bot.game.Launch(); });
    referee_.Excuse(bot, now + seconds);
    Note(Count::Kills, bot, now, seconds);
}

void Mishaps::Idle(Bot& bot, double now) {
    const double seconds = DrawOutage() * 2;
    bot.idleUntil = now + seconds;
    Note(Count::IdleSpells, bot, now, seconds);
}

void Mishaps::OfferDraw(Bot& bot, double /*now*/) { bot.plan = Bot::Plan::OfferDraw; }

void Mishaps::Resign(Bot& bot, double /*now*/) { bot.plan = Bot::Plan::Resign; }

}  // namespace hangars

#include "Run.h"

#include "MutatingNetwork.h"
#include "Mutator.h"
#include "SaveCheck.h"
#include "Tally.h"
#include "Tapper.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr double kSecondsBetweenWaysHome = 120;
constexpr int kGesturesBetweenSaveChecks = 200;
// One gesture in so many is followed by a new start of that game, which checks for news and reads its saves.
constexpr int kRestartOdds = 400;
// How often each game's frames and web replies are spoilt: one in so many, drawn for each run.
constexpr int kFrameOdds[] = {5, 20, 60};
constexpr int kReplyOdds[] = {1, 2, 4};

// The part of a stuck page's report that tells one page from another: its controls.
std::string ControlsOf(const std::string& report) {
    constexpr std::string_view kControls = "with the controls";
    const std::size_t start = report.find(kControls);
    if (start == std::string::npos) return "(none)";
    const std::size_t end = report.find('\n', start);
    return report.substr(start + kControls.size(), end - start - kControls.size());
}

}  // namespace

// One game, the mutator of what it hears and the tapper that plays it.
struct MutatedGame {
    MutatedGame(Driver::Options options, std::uint64_t seed, int frameOdds, int replyOdds, Tally& tally)
        : game(std::move(options)),
          mutator(seed, frameOdds, replyOdds, tally),
          network(game.Link(), mutator),
          tapper(game, seed + 1) {
        game.network = &network;
        game.device.web = [this, answer = std::move(game.device.web)](const platform::HttpRequest& request) {
            return mutator.Reply(request.url, answer(request));
        };
        game.Launch();
    }

    Driver game;
    Mutator mutator;
    MutatingNetwork network;
    Tapper tapper;
};

Run::Run(std::uint64_t seed, Tally& tally) : random_(seed), server_({}, seed), tally_(tally) {
    const auto& languages = ui::Localization::kLanguages;
    const int frameOdds = kFrameOdds[seed % std::size(kFrameOdds)];
    const int replyOdds = kReplyOdds[(seed / std::size(kFrameOdds)) % std::size(kReplyOdds)];
    first_ = std::make_unique<MutatedGame>(
        Driver::Options{.setup = {.seed = seed}, .server = &server_, .launches = false}, random_.Bits(),
        frameOdds, replyOdds, tally_);
    second_ = std::make_unique<MutatedGame>(
        Driver::Options{.setup = {.width = 540, .height = 1170, .seed = seed},
                        .server = &server_,
                        .language = std::string(languages[seed % languages.size()]),
                        .launches = false},
        random_.Bits(), frameOdds, replyOdds, tally_);
}

Run::~Run() = default;

Trials::Outcome Run::Play(double minutes) {
    MutatedGame* const players[] = {first_.get(), second_.get()};
    // Left to themselves, two tappers would seldom meet; they meet on a sound network, then it spoils.
    if (random_.Range(0, 2) == 0) {
        for (MutatedGame* player : players) player->mutator.isOn = false;
        Guard(*players[0], [&] { MeetByQuickMatch(first_->game, second_->game); });
        for (MutatedGame* player : players) player->mutator.isOn = true;
    }

    const double start = server_.UtcSeconds();
    const auto elapsed = [&] { return server_.UtcSeconds() - start; };
    int gestures = 0;
    while (elapsed() < minutes * 60) {
        for (const double until = elapsed() + kSecondsBetweenWaysHome; elapsed() < until;) {
            MutatedGame& player = *players[random_.Range(0, 2)];
            Guard(player, [&] {
                player.tapper.DoSomething();
                if (random_.Range(0, kRestartOdds) == 0) player.game.Launch();
            });
            if (++gestures % kGesturesBetweenSaveChecks == 0) CheckSaves();
        }
        for (MutatedGame* player : players) {
            tally_.Add(Count::WaysHome);
            Guard(*player, [&] { player->tapper.GoHome(); });
        }
        CheckSaves();
    }
    return {.failure = failure_, .seconds = elapsed()};
}

void Run::Guard(MutatedGame& player, const std::function<void()>& step) {
    try {
        step();
    } catch (const DriverError& error) {
        const std::string report = error.what();
        if (report.starts_with("no way back")) {
            tally_.Add(Count::StuckPages);
            tally_.NoteStuck(ControlsOf(report));
        } else {
            tally_.Add(Count::LoggedErrors);
        }
        if (failure_.empty()) failure_ = report + "\nThe last mutations were:\n" + player.mutator.Recent();
        player.game.Launch();
    }
}

void Run::CheckSaves() {
    for (MutatedGame* player : {first_.get(), second_.get()}) {
        tally_.Add(Count::SavesChecked);
        const std::vector<std::string> problems = InsaneSaveValues(player->game.device.saveFiles);
        if (problems.empty()) continue;
        tally_.Add(Count::InsaneSaves);
        if (failure_.empty()) failure_ = "an insane save: " + problems.front();
    }
}

}  // namespace hangars

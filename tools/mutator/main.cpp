// Puts a mutator between the real server and two games, which random tappers play, now and then in a match
// of their own. A run fails when a page has no way back to the main menu, when a game logs an error, or when
// a save holds what no reply may leave there; built with the sanitizers, it also finds crashes.
#include <CLI/CLI.hpp>
#include <spdlog/spdlog.h>

#include "MutatingNetwork.h"
#include "Mutator.h"
#include "SaveCheck.h"
#include "Tally.h"
#include "Tapper.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"
#include "support/Trials.h"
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

struct Options {
    double minutes = 10;
};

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

// The part of a stuck page's report that tells one page from another: its controls.
std::string ControlsOf(const std::string& report) {
    constexpr std::string_view kControls = "with the controls";
    const std::size_t start = report.find(kControls);
    if (start == std::string::npos) return "(none)";
    const std::size_t end = report.find('\n', start);
    return report.substr(start + kControls.size(), end - start - kControls.size());
}

class Run {
public:
    Run(std::uint64_t seed, Tally& tally) : random_(seed), server_({}, seed), tally_(tally) {
        const auto& languages = ui::Localization::kLanguages;
        const int frameOdds = kFrameOdds[seed % std::size(kFrameOdds)];
        const int replyOdds = kReplyOdds[(seed / std::size(kFrameOdds)) % std::size(kReplyOdds)];
        first_.emplace(Driver::Options{.setup = {.seed = seed}, .server = &server_, .launches = false},
                       random_.Bits(), frameOdds, replyOdds, tally_);
        second_.emplace(Driver::Options{.setup = {.width = 540, .height = 1170, .seed = seed},
                                        .server = &server_,
                                        .language = std::string(languages[seed % languages.size()]),
                                        .launches = false},
                        random_.Bits(), frameOdds, replyOdds, tally_);
    }

    Trials::Outcome Play(const Options& options) {
        MutatedGame* const players[] = {&*first_, &*second_};
        // Left to themselves, two tappers would seldom meet; they meet on a sound network, then it spoils.
        if (random_.Range(0, 2) == 0) {
            for (MutatedGame* player : players) player->mutator.isOn = false;
            Guard(*players[0], [&] { MeetByQuickMatch(first_->game, second_->game); });
            for (MutatedGame* player : players) player->mutator.isOn = true;
        }

        const double start = server_.UtcSeconds();
        const auto elapsed = [&] { return server_.UtcSeconds() - start; };
        int gestures = 0;
        while (elapsed() < options.minutes * 60) {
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

private:
    // Counts what fails in a step, and starts that game again so that the run goes on.
    void Guard(MutatedGame& player, const std::function<void()>& step) {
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
            if (failure_.empty())
                failure_ = report + "\nThe last mutations were:\n" + player.mutator.Recent();
            player.game.Launch();
        }
    }

    void CheckSaves() {
        for (MutatedGame* player : {&*first_, &*second_}) {
            tally_.Add(Count::SavesChecked);
            const std::vector<std::string> problems = InsaneSaveValues(player->game.device.saveFiles);
            if (problems.empty()) continue;
            tally_.Add(Count::InsaneSaves);
            if (failure_.empty()) failure_ = "an insane save: " + problems.front();
        }
    }

    Random random_;
    TestServer server_;
    Tally& tally_;
    std::optional<MutatedGame> first_;
    std::optional<MutatedGame> second_;
    std::string failure_;
};

}  // namespace
}  // namespace hangars

int main(int argc, char** argv) {
    using hangars::Tally;
    hangars::Trials trials{.count = 20};
    hangars::Options options;

    CLI::App app("Plays two games on the real server through a mutator of its frames and web replies.");
    app.option_defaults()->always_capture_default();
    app.add_option("--runs", trials.count, "How many runs to make, each on new devices and a new server");
    app.add_option("--seed", trials.firstSeed, "The seed of the first run; each further run takes the next");
    app.add_option("--minutes", options.minutes, "The virtual length of a run")->check(CLI::PositiveNumber);
    app.add_option("--jobs", trials.jobs, "How many runs at once")->check(CLI::PositiveNumber);
    CLI11_PARSE(app, argc, argv);
    // A spoilt frame makes the server and the client warn all the time; only errors stand out.
    spdlog::set_level(spdlog::level::err);

    Tally tally;
    const auto totals =
        trials.Run("--runs", [&](std::uint64_t seed) { return hangars::Run(seed, tally).Play(options); });
    for (const auto& [controls, count] : tally.StuckPages())
        fmt::print("{:9} stuck with{}\n", count, controls);
    for (std::size_t i = 0; i < Tally::kNames.size(); ++i)
        fmt::print("{:9} {}\n", tally[i], Tally::kNames[i]);
    fmt::print("{:9.1f} hours of play\n{} runs, {} failures\n", totals.seconds / 3600, trials.count,
               totals.failures);
    return totals.failures == 0 ? 0 : 1;
}

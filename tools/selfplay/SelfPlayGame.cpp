#include "SelfPlayGame.h"

#include <fmt/format.h>

#include "engine/Random.h"
#include "game/entity/Player.h"
#include "game/match/GameBoardController.h"
#include "game/match/PlaneController.h"
#include "game/services/GameUtil.h"
#include "support/Driver.h"

namespace hangars::selfplay {
namespace {

constexpr double kStallSeconds = 60;

std::string Colours(const GameBoardController::Seats& seats) {
    std::vector<int> colours;
    for (const auto& seat : seats) colours.push_back(static_cast<int>(seat->colour));
    return fmt::format("[{}]", fmt::join(colours, ","));
}

std::string Lands(const GameBoardController::Seats& seats) {
    std::vector<std::string> rows;
    for (const auto& seat : seats) {
        std::vector<int> lands;
        for (const PlaneController* plane : seat->planes) lands.push_back(plane->currentLandIndex);
        rows.push_back(fmt::format("[{}]", fmt::join(lands, ",")));
    }
    return fmt::format("[{}]", fmt::join(rows, ","));
}

bool IsAnyPlaneInTheAir(const GameBoardController& match) {
    for (const auto& seat : match.players) {
        for (const PlaneController* plane : seat->planes) {
            if (plane->isMoving) return true;
        }
    }
    return GameUtil::GetInstance().planesFlyingCount != 0;
}

class Game : public Object {
public:
    Game(std::uint64_t seed, const Options& options)
        : options_(options),
          setup_(LocalSetup::Drawn(seed)),
          frames_(seed),
          driver_({.setup = {.seed = seed, .leastLogged = LogLevel::Error}, .launches = false}) {}

    Outcome Play() {
        try {
            OpenBoard();
            while (!match_->IsGameEnded()) Step();
            Trace(R"({{"ranking":{}}})", Colours(match_->finishedPlayers));
        } catch (const DriverError& error) {
            outcome_.failure = error.what();
        }
        return outcome_;
    }

private:
    void OpenBoard() {
        driver_.Launch(/*instead=*/[] {});
        driver_.StartLocal(setup_);
        match_ = &driver_.Match();
        match_->rollPlayed.Subscribe(*this, [this](const PlaneController* moved) { OnRollPlayed(moved); });
        Trace(R"({{"board":{},"seats":{},"difficulty":{},"takeOff":{},"stack":{},"dangerZone":{},)"
              R"("unlimitedSixes":{}}})",
              setup_.board, Colours(match_->players), static_cast<int>(setup_.difficulty), setup_.takeOff,
              setup_.stack, setup_.dangerZone, setup_.unlimitedSixes);
    }

    void Step() {
        driver_.frameSeconds = (options_.hasUnevenFrames ? frames_.Range(0.F, 2.F) : 1) / options_.frameRate;
        if (match_->status == GameStatus::Paused) {
            driver_.Tap("BtnContinue");
            driver_.WaitUntil([this] { return match_->status == GameStatus::Playing; });
        }
        driver_.Step();
        outcome_.seconds += driver_.frameSeconds;
        if (outcome_.seconds - lastActionTime_ > kStallSeconds) throw DriverError("no action for a minute");
    }

    void OnRollPlayed(const PlaneController* moved) {
        lastActionTime_ = outcome_.seconds;
        if (IsAnyPlaneInTheAir(*match_)) LogError("a move ended while a plane was in the air");
        if (!options_.traces) return;
        Trace(R"({{"seat":{},"roll":{},"plane":{},"lands":{}}})",
              static_cast<int>(match_->currentPlayer->colour), match_->rolledNumber,
              moved ? std::to_string(moved->index) : "null", Lands(match_->players));
    }

    template <class... Values>
    void Trace(fmt::format_string<Values...> format, Values&&... values) {
        if (options_.traces) outcome_.trace += fmt::format(format, std::forward<Values>(values)...) + '\n';
    }

    const Options options_;
    const LocalSetup setup_;
    Random frames_;
    Outcome outcome_;
    double lastActionTime_ = 0;
    Driver driver_;
    GameBoardController* match_ = nullptr;
};

}  // namespace

Outcome PlayGame(std::uint64_t seed, const Options& options) { return Game(seed, options).Play(); }

}  // namespace hangars::selfplay

#include <functional>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "game/online/GameBoardSFSController.h"
#include "game/screens/Buttons.h"
#include "net/MemoryNetwork.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

// Two players of a quick match on the real server: one offers a draw, the other is asked.
class DrawOffer : public testing::Test {
protected:
    static constexpr float kLongTurn = 600;

    // Nobody's turn runs out while the offer stands: the turns are not what is looked at here.
    DrawOffer() { server.settings.match.silenceBeforeHelp = 10 * server::kMinute; }

    void SetUp() override {
        MeetByQuickMatch(offerer, asked);
        for (Driver* game : {&offerer, &asked}) {
            GameBoardSFSController& driver = game->The<GameBoardSFSController>();
            driver.waitDiceTime = driver.waitMoveTime = driver.timeLeft = kLongTurn;
        }
        offerer.Wait(1);
    }

    void Offer() {
        offerer.The<GameBoardSFSController>().BtnDrawClicked();
        offerer.Wait(0.2);
    }

    // Until the bottom prompt shows that text, or for so long.
    static void WaitForPrompt(Driver& game, std::string_view key, double mostSeconds = 40) {
        game.WaitUntil(
            [&game, key] {
                return game.IsShown("DialogBottomMessage") &&
                       game.TextOf("DialogBottomMessage/LblMessage") == ui::Localize(std::string(key));
            },
            mostSeconds);
    }

    TestServer server;
    Driver offerer{server};
    Driver asked{server};
};

// How long after the offer reached the server the answer does: the device that was asked was stopped for a
// while when the offer came, as a phone is in the background, and its player says yes in the prompt's last
// moment. The last case also has a slow line, so that the yes arrives after the offer has lapsed.
struct LateAnswer {
    double secondsLate;
    double secondsStopped;
    int lineMilliseconds;
    bool isDraw;
};

void PrintTo(const LateAnswer& answer, std::ostream* out) { *out << answer.secondsLate << " s late"; }

class LateYes : public DrawOffer, public testing::WithParamInterface<LateAnswer> {};

TEST_P(LateYes, IsADrawWhileTheServerHoldsTheOfferAndElseLapsesForBoth) {
    const LateAnswer& answer = GetParam();
    asked.Link().SetDelay(answer.lineMilliseconds, answer.lineMilliseconds);
    asked.isFrozen = true;
    Offer();
    const server::Milliseconds offeredAt = server.clock.Now();
    offerer.Wait(answer.secondsStopped);
    asked.isFrozen = false;

    WaitForPrompt(asked, "draw_request", 3);
    asked.Wait(9.9);
    asked.TapAt(asked.PlaceOf(asked.Find("DialogBottomMessage/BtnYes")));
    const double reachesServer = static_cast<double>(server.clock.Now() - offeredAt) / server::kSecond +
                                 kButtonDelay + answer.lineMilliseconds / 1000.0;
    EXPECT_NEAR(reachesServer, answer.secondsLate, 0.3);
    for (Driver* game : {&offerer, &asked}) {
        if (answer.isDraw) {
            game->WaitFor("DialogEndGame", 5);
            EXPECT_EQ(game->TextOf("DialogEndGame/LblTitle"), ui::Localize("you_draw"));
        } else {
            WaitForPrompt(*game, "draw_lapsed", 5);
        }
    }
    if (!answer.isDraw) {
        offerer.Wait(5);
        EXPECT_FALSE(offerer.IsShown("DialogEndGame"));
        EXPECT_FALSE(asked.IsShown("DialogEndGame"));
    }
}

INSTANTIATE_TEST_SUITE_P(DrawOffer, LateYes,
                         testing::Values(LateAnswer{10, 0, 0, true}, LateAnswer{20, 10, 0, true},
                                         LateAnswer{29, 19, 0, true}, LateAnswer{31, 20, 1000, false}),
                         [](const auto& info) { return fmt::format("{}sLate", info.param.secondsLate); });

// What becomes of the offer, and what the offerer hears of it: an empty key stands for the draw's result.
struct Outcome {
    const char* name;
    std::function<void(Driver& asked)> before;
    std::function<void(Driver& asked)> after;
    const char* heard;
};

void PrintTo(const Outcome& outcome, std::ostream* out) { *out << outcome.name; }

class HowItEnded : public DrawOffer, public testing::WithParamInterface<Outcome> {};

TEST_P(HowItEnded, ReachesTheOfferer) {
    const Outcome& outcome = GetParam();
    outcome.before(asked);
    Offer();
    outcome.after(asked);
    if (*outcome.heard) {
        WaitForPrompt(offerer, outcome.heard);
        EXPECT_FALSE(offerer.IsShown("DialogEndGame"));
    } else {
        offerer.WaitFor("DialogEndGame", 5);
    }
}

const auto kNothing = [](Driver&) {};
const auto kCut = [](Driver& asked) { asked.Link().Cut(); };
const auto kAnswer = [](std::string_view button) {
    return [button](Driver& asked) {
        asked.WaitFor("DialogBottomMessage/BtnYes");
        asked.Tap(button);
    };
};

INSTANTIATE_TEST_SUITE_P(
    DrawOffer, HowItEnded,
    testing::Values(Outcome{"Accepted", kNothing, kAnswer("DialogBottomMessage/BtnYes"), ""},
                    Outcome{"Declined", kNothing, kAnswer("DialogBottomMessage/BtnNo"), "draw_rejected"},
                    Outcome{"Lapsed", [](Driver& asked) { asked.isFrozen = true; }, kNothing, "draw_lapsed"},
                    Outcome{"GoneWhileAsked", kNothing,
                            [](Driver& asked) {
                                asked.WaitFor("DialogBottomMessage/BtnYes");
                                asked.Link().Cut();
                            },
                            "draw_opponent_gone"},
                    Outcome{"GoneBefore",
                            [](Driver& asked) {
                                kCut(asked);
                                asked.Wait(1);
                            },
                            kNothing, "draw_opponent_gone"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hangars

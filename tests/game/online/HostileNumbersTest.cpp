// Numbers at the ends of their types, as a faulty or hostile server might send them. Under the sanitizers a
// sum that overflows stops the test; in a release build it would wrap, and reach the saves.
#include <climits>
#include <functional>

#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/services/PrefsUtil.h"
#include "rules/ActionStrings.h"
#include "rules/Bounds.h"
#include "rules/ServerConstants.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

constexpr std::int64_t kStartingCoins = 5000;
constexpr const char* kOpponent = "20000001";

class HostileNumbers : public ScriptedGame {
protected:
    // Kills the game and empties its saves, so that no case inherits the balance or the match of
    // the one before. The server's clock goes back to 0 as well, for a case may have left it at
    // INT_MAX.
    void Fresh() {
        game.Kill();
        game.device.saveFiles.clear();
        serverSeconds = 0;
    }

    void WaitForResult() {
        game.WaitUntil([this] { return IsResultShown(); });
    }

    // Reads the coins from the saves and not from the running match. A missing save reads as 0,
    // which fails the check after the win but would pass the one after the loss.
    static std::int64_t SavedCoins() { return PrefsUtil::GetLong(PrefsUtil::Coins, 0); }
};

TEST_F(HostileNumbers, ClocksAtTheIntLimitsShortenNoTurnBeyondItsLength) {
    struct Case {
        const char* what;
        int relayStamp;
        std::optional<net::Object> rejoinReply;
    };
    // 1 - INT_MIN and INT_MAX - (-1) both lie beyond int, so the two numbers of a rejoin cannot
    // simply be subtracted as ints.
    const Case cases[] = {
        {"a relay stamped at the limit", INT_MAX, std::nullopt},
        {"a rejoin whose start lies far ahead", 0,
         net::Object().PutInt(ServerKeys::kSecondsPassed, INT_MIN).PutInt(ServerConstants::TIME_PASSED, 1)},
        {"a rejoin whose clock stands at the limit", 0,
         net::Object().PutInt(ServerKeys::kSecondsPassed, -1).PutInt(ServerConstants::TIME_PASSED, INT_MAX)},
    };
    for (const Case& each : cases) {
        Fresh();
        StartMatch({.mySeat = 1});
        if (each.rejoinReply) {
            Restart();
            // The reply is copied because the cases are const, and names seat 1, the one that
            // StartMatch was given.
            server.Push(ServerConstants::GET_REJOIN_DATA,
                        net::Object(*each.rejoinReply).PutInt(ServerConstants::PLAYER_INDEX, 1));
            game.WaitUntil([this] { return !game.IsShown("GUIGate"); });
        } else {
            serverSeconds = each.relayStamp;
            Play({"r02N00"});
        }
        // A time that wrapped would show at one of the two ends: far above the length of a turn or
        // far below zero.
        EXPECT_LE(MatchDriver().timeLeft, MatchDriver().waitDiceTime) << each.what;
        EXPECT_GT(MatchDriver().timeLeft, -2) << each.what;
    }
}

TEST_F(HostileNumbers, BalancesCountsBetsAndBasesAtTheLimitsNeitherWrapNorPayTheLoser) {
    struct Case {
        const char* what;
        Table table;
        std::function<void(net::Object& login, net::Object& payload)> rig;
        std::function<void()> play;
        std::function<void()> check;
    };
    const Case cases[] = {
        {"my balance at the limit, and a win",
         {},
         [](net::Object& login, net::Object& payload) {
             login.PutLong(ServerKeys::kCoins, LLONG_MAX);
             payload.PutLong(std::string("cn") + ScriptedServer::kPlayerId, LLONG_MAX);
         },
         [this] {
             Relay("s10");
             WaitForResult();
         },
         [] {
             // A balance that wrapped would be negative. The upper bound leaves room for winnings
             // on top of kMostCoins.
             EXPECT_GT(SavedCoins(), 0);
             EXPECT_LE(SavedCoins(), 2 * rules::kMostCoins);
         }},
        {"an opponent's balance at the limit, and a purchase",
         {},
         [](net::Object&, net::Object& payload) {
             payload.PutLong(std::string("cn") + kOpponent, LLONG_MIN);
         },
         [this] {
             server.Push(
                 ServerConstants::BUY_THROW_ITEM,
                 net::Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutInt(ServerKeys::kItemType, 0));
             game.Step();
         },
         [this] { EXPECT_GE(game.Match().players[1]->coins, 0); }},
        {"my items at the limit, and a purchase",
         {},
         [](net::Object& login, net::Object&) {
             // One more than INT_MAX would wrap, and INT_MIN must not survive as a count.
             login.PutInt(ServerKeys::kEggs, INT_MAX)
                 .PutInt(ServerKeys::kBombs, INT_MIN)
                 .PutInt(ServerKeys::kDung, 0)
                 .PutInt(ServerKeys::kTomatoes, 0);
         },
         [this] {
             server.Push(
                 ServerConstants::BUY_THROW_ITEM,
                 net::Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutInt(ServerKeys::kItemType, 0));
             game.Step();
         },
         [] {
             EXPECT_GT(State().throwItemsCountList[0], 0);
             EXPECT_GE(State().throwItemsCountList[1], 0);
         }},
        {"a bet at the limit, and my bet after it",
         {.mySeat = 1, .isRatioZone = true},
         [](net::Object&, net::Object&) {},
         [this] {
             // Seat 0 rolls 3 with a bet of 2147483647 and passes the turn to seat 1. My 5
             // multiplies the bet, and 5 * 2147483647 = 10737418235 no longer fits an int.
             Play({"r03N" + std::to_string(INT_MAX) + "1"});
             const auto roll = rules::RollActionString::ParseReport(RollDie(5));
             // A failed ASSERT leaves just this lambda, so the login data is still swapped back at
             // the end of the case.
             ASSERT_TRUE(roll);
             EXPECT_GT(roll->bet, 0);
         },
         [] {}},
        {"a base below zero, and a loss",
         {.group = "1#G1#a#b#c#200#-100#N#T"},
         [](net::Object&, net::Object&) {},
         [this] {
             Relay("s01");
             WaitForResult();
         },
         [] { EXPECT_LE(SavedCoins(), kStartingCoins); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        Fresh();
        net::Object login = server.loginData;
        net::Object payload = StartPayload(each.table);
        each.rig(login, payload);
        // The rigged data has to be in place before the match starts. Until the second swap, login
        // keeps the untouched data, so that the next case rigs a fresh copy.
        std::swap(server.loginData, login);
        StartMatch(each.table, payload);
        each.play();
        each.check();
        std::swap(server.loginData, login);
    }
}

}  // namespace
}  // namespace hangars

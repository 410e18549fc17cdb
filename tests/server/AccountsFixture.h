/*
 * Sets up the store that account tests start from, with a clock that only the test moves and a
 * fixed seed.
 */
#pragma once

#include <string>

#include <gtest/gtest.h>

#include "server/Random.h"
#include "server/accounts/Accounts.h"
#include "server/config/ServerSettings.h"

namespace hangars::server {

// An account store in memory with two players, Ann and Bob, at the very start of a server day.
class AccountsFixture : public testing::Test {
protected:
    static constexpr const char* kAnnsToken = "token-of-anns-installation";
    static constexpr const char* kBobsToken = "token-of-bobs-installation";
    // Moving the clock on by anything short of kDay stays within the same server day.
    static constexpr Milliseconds kServerMidnight = 20'000 * kDay + 16 * kHour;

    // Returns a copy, so fetch it again after a change; an unknown id throws from value().
    Account Get(const std::string& id) { return accounts.Find(id).value(); }
    std::int64_t Coins(const std::string& id) { return Get(id).coins; }

    bool Beat(const std::string& winner, const std::string& loser, std::int64_t coins) {
        // A fresh id makes each call a match of its own. Results follow the order of the players,
        // and the winner gets exactly what the loser pays, with no charge.
        return accounts.Settle(random.Hex(16), {winner, loser}, [coins](const auto&) {
            return std::vector<SeatResult>{{Outcome::Win, coins}, {Outcome::Loss, -coins}};
        });
    }

    ServerSettings settings;
    ManualClock clock{kServerMidnight};
    Random random{1};
    // Built from the three members above and needed by the two logins below, so this order has to
    // stay.
    Accounts accounts{Accounts::kInMemory, settings, clock, random};
    const std::string ann = accounts.LogIn("guest", kAnnsToken).value().id;
    const std::string bob = accounts.LogIn("guest", kBobsToken).value().id;
};

}  // namespace hangars::server

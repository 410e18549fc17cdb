/*
 * Checks the account store: who may log in, how matches, purchases and free coins change balances,
 * and whether the recorded changes still add up. Most tests use the fixture's store, where Ann and
 * Bob start with 5000 coins. Tests about restarts open a store on a file in a temporary folder,
 * let it go and open it again. The crash test does so with a forked child that settles matches
 * until a timer kills it, then compares the file with what the child announced through a pipe.
 */
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <unistd.h>

#include "server/AccountsFixture.h"
#include "server/accounts/Database.h"
#include "server/config/Files.h"
#include "support/TempFolder.h"

namespace hangars::server {
namespace {

using testing::ElementsAre;
using AccountsTest = AccountsFixture;

TEST_F(AccountsTest, AGuestOrAnUnknownIdGetsANewAccount) {
    // The last name is a piece of SQL and must count as an unknown id like the rest.
    for (const char* name : {"guest", "12345678", "", "' OR 1=1 --"}) {
        const Account account = accounts.LogIn(name, kAnnsToken).value();
        EXPECT_THAT(account.id, testing::MatchesRegex("[1-9][0-9]{7}"));
        // The id 12345678 fits the pattern above, so this line is what shows that an unknown id is
        // replaced, not adopted.
        EXPECT_THAT(account.id, testing::Not(testing::AnyOf(ann, bob, std::string(name))));
        EXPECT_EQ(account.coins, 5000);
        EXPECT_THAT(account.throwItems, ElementsAre(3, 3, 3, 3));
    }
}

TEST_F(AccountsTest, AnAccountOpensOnlyToItsOwnToken) {
    EXPECT_EQ(accounts.LogIn(ann, kAnnsToken), Get(ann));
    EXPECT_FALSE(accounts.LogIn(ann, kBobsToken));
    EXPECT_FALSE(accounts.LogIn(ann, ""));
    // A guest has no stored token to differ from, so here the token is refused for itself.
    EXPECT_FALSE(accounts.LogIn("guest", "short"));
}

TEST_F(AccountsTest, TheFileKeepsAccountsAcrossRestartsButNotTheirTokens) {
    const TempFolder folder;
    // The store is a temporary that is gone when the call returns, so each call acts as one run of
    // the server on the same file.
    const auto open = [&](Random&& source) {
        return Accounts(folder / "db", settings, clock, source).LogIn("guest", kAnnsToken).value();
    };
    const Account first = open(Random(7));
    // The same seed draws the same id, which must not be handed out again.
    EXPECT_NE(open(Random(7)).id, first.id);

    EXPECT_EQ(Accounts(folder / "db", settings, clock, random).LogIn(first.id, kAnnsToken), first);
    // Finding the nickname shows that stored text is readable in the raw file; without that, the
    // missing token below would prove little.
    EXPECT_THAT(ReadFile(folder / "db"), testing::HasSubstr(first.nickname));
    EXPECT_THAT(ReadFile(folder / "db"), testing::Not(testing::HasSubstr(kAnnsToken)));
}

TEST_F(AccountsTest, AMatchIsSettledOnceFromTheBalancesOfThatMoment) {
    Beat(ann, bob, 4900);
    const auto draw = [](const std::vector<std::int64_t>& balances) {
        EXPECT_THAT(balances, ElementsAre(9900, 100));
        return std::vector<SeatResult>(2, {Outcome::Draw, -500});
    };
    EXPECT_TRUE(accounts.Settle("match", {ann, bob}, draw));
    // If the callback ran again it would see 9400 and 0 and fail its own check.
    EXPECT_FALSE(accounts.Settle("match", {ann, bob}, draw));

    EXPECT_EQ(Coins(ann), 9400);
    // Bob had only 100 of the 500 coins to lose, and a balance stops at zero.
    EXPECT_EQ(Coins(bob), 0);
    EXPECT_EQ(Get(ann).record, (Record{.wins = 1, .draws = 1}));
    EXPECT_EQ(Get(bob).record, (Record{.draws = 1, .losses = 1}));
}

TEST_F(AccountsTest, ASettlementThatFailsHalfWayChangesNothing) {
    const Account before = Get(ann);
    EXPECT_FALSE(Beat(ann, "nobody", 100));
    EXPECT_FALSE(Beat(ann, ann, 100)) << "the second seat's row is refused after the first was written";
    EXPECT_EQ(Get(ann), before);
    EXPECT_TRUE(Beat(ann, bob, 100));
}

TEST_F(AccountsTest, ThrowItemsAreThrownOnlyWhenOwnedAndBoughtOnlyAboveTheRoomsMinimum) {
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(accounts.UseThrowItem(ann, 1));
    EXPECT_FALSE(accounts.UseThrowItem(ann, 1));
    EXPECT_FALSE(accounts.UseThrowItem(ann, -1));

    EXPECT_FALSE(accounts.BuyThrowItem(ann, 4, 5, 250, 0));
    // The minimum applies to what is left after paying: 5000 - 250 = 4750, one short of 4751.
    EXPECT_FALSE(accounts.BuyThrowItem(ann, 1, 5, 250, 4751));
    EXPECT_TRUE(accounts.BuyThrowItem(ann, 1, 5, 250, 4750));
    EXPECT_THAT(Get(ann).throwItems, ElementsAre(3, 5, 3, 3));
    EXPECT_EQ(Coins(ann), 4750);
}

TEST_F(AccountsTest, PurchasesOnOtherThreadsLoseNoCoinsToSettlements) {
    constexpr int kRounds = 200;
    const auto buy = [&] {
        // Both threads use the same order numbers, so each order arrives twice and may be credited
        // once.
        for (int i = 0; i < kRounds; ++i) accounts.CreditPurchase(ann, std::to_string(i), "pack", 1000);
    };
    {
        const std::jthread one(buy);
        const std::jthread other(buy);
        for (int i = 0; i < kRounds; ++i) Beat(ann, bob, 1);
    }
    // The threads were joined at the end of the block. Each round is worth 1000 for its order and
    // 1 for its win: 5000 + 200 * 1001 = 205,200.
    EXPECT_EQ(Coins(ann), 5000 + kRounds * 1001);
}

// Each way in which a balance changes, and a database from before the books were kept.
TEST_F(AccountsTest, EveryBalanceIsTheSumOfItsRecordedChanges) {
    const TempFolder folder;
    {
        // These accounts lose their books, as if they had been made before there were any.
        Accounts older(folder / "db", settings, clock, random);
        older.LogIn("guest", kAnnsToken);
        Database(folder / "db", "DELETE FROM coin_changes;");
    }
    Accounts store(folder / "db", settings, clock, random);
    const std::string cy = store.LogIn("guest", kAnnsToken).value().id;
    const std::string dee = store.LogIn("guest", kBobsToken).value().id;

    store.Settle("match", {cy, dee}, [](const auto&) {
        return std::vector<SeatResult>{{Outcome::Win, 90}, {Outcome::Loss, -100}};
    });
    EXPECT_TRUE(store.BuyThrowItem(cy, 1, 5, 250, 0));
    for (FreeCoins kind : {FreeCoins::DailyAward, FreeCoins::LikeReward})
        EXPECT_GT(store.GrantFreeCoins(cy, kind), 0);
    EXPECT_GT(store.ClaimDailyReward(cy, /*isDoubled=*/true), 0);
    EXPECT_TRUE(store.RestartTreasureBox(cy));
    clock.Advance(settings.treasureBox.period);
    EXPECT_GT(store.TakeTreasureBox(cy), 0);
    EXPECT_TRUE(store.SpinWheel(cy, "token"));
    EXPECT_EQ(store.CreditPurchase(cy, "order", "pack", 1000), PurchaseResult::Credited);
    // Dee sits first this time and loses her whole balance, which makes her eligible for the
    // bankrupt help below.
    store.Settle("bankrupt", {dee, cy}, [](const auto& balances) {
        return std::vector<SeatResult>{{Outcome::Loss, -balances[0]}, {Outcome::Win, 0}};
    });
    EXPECT_GT(store.GrantFreeCoins(dee, FreeCoins::BankruptHelp), 0);
    EXPECT_NE(store.Find(cy).value().coins, settings.accounts.startingCoins);

    const BookCheck check = store.CheckBooks();
    // The account that lost its books counts too, next to Cy and Dee.
    EXPECT_EQ(check.accounts, 3);
    EXPECT_THAT(check.unbalanced, testing::IsEmpty());
}

class CrashTest : public AccountsFixture {
protected:
    Accounts Open() { return Accounts(folder / "db", settings, clock, random); }

    // The first seat takes one coin from each of the other three.
    bool SettleMatch(Accounts& store, int number) {
        return store.Settle(std::to_string(number), ids, [](const auto&) {
            std::vector<SeatResult> results(4, {Outcome::Loss, -1});
            results[0] = {Outcome::Win, 3};
            return results;
        });
    }

    // Settles match after match in another process, which is killed `delay` microseconds after its first.
    // Returns how many it announced.
    int SettleUntilKilled(int firstMatch, int delay) {
        int announcements[2] = {};
        EXPECT_EQ(pipe(announcements), 0);
        const pid_t child = fork();
        if (child == 0) {
            // Opened after the fork, so that parent and child share no open handle on the file.
            Accounts store = Open();
            // The mark is written after the settlement returns, so a kill between the two leaves
            // one match settled but not announced.
            for (int n = firstMatch; SettleMatch(store, n) && write(announcements[1], "!", 1) == 1; ++n) {
                // Starting the timer after the first mark keeps the time for opening the store out
                // of the delay and ensures that each run announces at least one match.
                if (n == firstMatch) KillThisProcessIn(delay);
            }
            // Reached only when a settlement or a write fails. It skips the clean-up of the test
            // state copied from the parent, and the parent's check for SIGKILL then fails.
            _exit(EXIT_FAILURE);
        }
        // While the parent held this end open, the read loop below would never see the end of the
        // pipe.
        close(announcements[1]);
        int count = 0;
        for (char mark = 0; read(announcements[0], &mark, 1) == 1;) ++count;
        close(announcements[0]);

        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        return count;
    }

    static void KillThisProcessIn(int microseconds) {
        sigevent event{.sigev_signo = SIGKILL, .sigev_notify = SIGEV_SIGNAL};
        // A time of zero would disarm the timer, and tv_nsec must stay below one second. The
        // longest delay used, 1 + 39 * 39 = 1522 microseconds, gives 1,522,000.
        const itimerspec delay{.it_value = {.tv_nsec = microseconds * 1000L}};
        timer_t timer{};
        if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) _exit(EXIT_FAILURE);
        timer_settime(timer, 0, &delay, nullptr);
    }

    const TempFolder folder;
    std::vector<std::string> ids;
};

TEST_F(CrashTest, AProcessKilledWhileSettlingLeavesEveryMatchWholeOrUntouched) {
    constexpr int kCoins = 1'000'000;
    settings.accounts.startingCoins = kCoins;
    for (int seat = 0; seat < 4; ++seat) ids.push_back(Open().LogIn("guest", kAnnsToken).value().id);

    int settled = 0;
    for (int crash = 0; crash < 40; ++crash) {
        // Matches are numbered from 0, so the count of settled ones is also the next free number.
        // Starting lower would repeat a settled match, which is refused and ends the child early.
        const int announced = settled + SettleUntilKilled(settled, /*delay=*/1 + crash * crash);

        Accounts restarted = Open();
        settled = restarted.Find(ids[0]).value().record.wins;
        ASSERT_THAT(settled, testing::AnyOf(announced, announced + 1));
        ASSERT_EQ(restarted.Find(ids[0]).value().coins, kCoins + 3 * settled);
        for (int seat = 1; seat < 4; ++seat) {
            const Account loser = restarted.Find(ids[seat]).value();
            ASSERT_EQ(loser.coins, kCoins - settled);
            ASSERT_EQ(loser.record.losses, settled);
        }
        // The last match must still be known after the crash, or settling it again would pay
        // twice.
        ASSERT_FALSE(SettleMatch(restarted, settled - 1));
        ASSERT_THAT(restarted.CheckBooks().unbalanced, testing::IsEmpty());
    }
}

}  // namespace
}  // namespace hangars::server

/*
 * Walks through the places that show coins and compares the texts with amounts of four or more
 * digits, which need a separator. The fixture fixes the balance and most of the prizes on the
 * server, so the expected texts can be written out in full. The long test is one chain: the
 * balance a step shows contains what the earlier steps paid, so steps cannot be reordered without
 * changing the amounts. The second test does the same for the stake, fee and results of an online
 * match between two drivers.
 */
#include <map>
#include <regex>

#include "game/menu/SignedIn.h"
#include "game/online/GameBoardSFSController.h"
#include "game/wheel/RewardIns.h"
#include "game/wheel/UISpinningWheel.h"
#include "support/OnlineTable.h"
#include "ui/Label.h"

namespace hangars {
namespace {

// Wherever the game writes an amount of coins, it groups the digits in the same way.
class CoinAmounts : public SignedIn {
protected:
    static constexpr std::int64_t kBalance = 123'456;
    // Unlike the other three amounts, this one is not set by the constructor. It has to equal the
    // daily award that the server pays by its own settings.
    static constexpr int kAward = 1'000;
    static constexpr int kTreasure = 1'500;
    static constexpr int kWheelPrize = 13'260;

    CoinAmounts() {
        // With the least and the most equal, the box can pay nothing but kTreasure.
        server.settings.treasureBox.leastCoins = server.settings.treasureBox.mostCoins = kTreasure;
        // A single prize in the list leaves the spin no other outcome.
        server.settings.wheel.prizes = {{kWheelPrize, 1}};
        SetServerCoins(Id(), kBalance);
        // The balance was changed on the server alone, and the device takes it over at its next
        // login.
        Relaunch();
    }

    std::string Text(std::string_view path) { return game.TextOf(path); }

    // For a count whose steps depend on the frames.
    static std::string Grouped(const std::string& text) {
        // Up to three digits, then groups of a comma and three digits: "125,956" becomes "grouped
        // digits", while "125956" comes back unchanged and so appears in the failure.
        return std::regex_match(text, std::regex(R"(\d{1,3}(,\d{3})*)")) ? "grouped digits" : text;
    }
};

TEST_F(CoinAmounts, AreWrittenWithTheirThousandsGrouped) {
    std::map<std::string, std::string> shown;
    Tap("BtnFreeCoin");
    shown["free coins: balance"] = Text("DialogFreeCoin/LblCoin");
    Tap("BtnDailyAward");
    shown["free coins: award received"] = CloseNativeMessage();
    game.Settle();
    shown["free coins: balance counted up"] = Text("DialogFreeCoin/LblCoin");
    Tap("BtnDailyRewards");
    shown["daily rewards: day 6"] = Text("Day6/LblReward");
    shown["daily rewards: balance"] = Text("DialogDailyRewards/LblCoin");
    Tap("DialogDailyRewards/BtnClose");

    Tap("BtnTreasureBox");
    // The first tap started the four hours of the box, and the next one collects.
    server.Step(4 * kHour);
    game.Tap("BtnTreasureBox");  // Not settled: the coins fall and go by themselves.
    game.WaitFor("CoinEffect");
    shown["treasure box: coins taken"] = Text("CoinEffect/LblCoins");
    game.Settle();

    game.Tap("BtnLuckySpin");
    game.WaitForScene(GameUtil::SCENE_LUCKYSPIN);
    game.Wait(0.2);
    shown["wheel: slice"] = game.Find("RewardRoot").GetInChildren<RewardIns>()->_Text->Text();
    shown["wheel: balance"] = Text("UILuckyWheelScene/LblCoin");
    game.Tap("BtnSpin");
    // The spin is over when the wheel can be spun again and no longer waits for an answer. The
    // balance starts counting up around then, so the text read half a second later may be any
    // number on the way.
    game.WaitUntil(
        [this] { return game.The<UISpinningWheel>().CanSpin() && !game.The<UISpinningWheel>().IsWaiting(); });
    game.Wait(0.5);
    shown["wheel: balance counting up"] = Grouped(Text("UILuckyWheelScene/LblCoin"));
    game.Wait(1.5);
    shown["wheel: balance counted up"] = Text("UILuckyWheelScene/LblCoin");

    const std::map<std::string, std::string> expected{
        {"free coins: balance", "123,456"},
        {"free coins: award received", "You have received 1,000 coins!"},
        {"free coins: balance counted up", "124,456"},
        {"daily rewards: day 6", "1,000 coins"},
        {"daily rewards: balance", "124,456"},
        {"treasure box: coins taken", "+1,500"},
        {"wheel: slice", "13,260"},
        {"wheel: balance", "125,956"},
        {"wheel: balance counting up", "grouped digits"},
        {"wheel: balance counted up", "139,216"},
    };
    // Comparing whole maps reports all wrong texts in one failure, where single checks would need
    // a name each.
    EXPECT_EQ(shown, expected);
    // 123,456 + 1,000 + 1,500 + 13,260 = 139,216, the same sum the wheel shows at the end.
    EXPECT_EQ(SavedCoins(), kBalance + kAward + kTreasure + kWheelPrize);
}

TEST(CoinAmountsOfAMatch, AreWrittenWithTheirThousandsGrouped) {
    TestServer server;
    // Set before the two drivers exist, so both games log in to a server that already has these
    // stakes.
    server.settings.roomGroups.front().coinsRequired = 2'000;
    server.settings.roomGroups.front().coinsBase = 1'500;
    Driver winner(server);
    Driver loser(server);
    MeetByQuickMatch(winner, loser);
    loser.The<GameBoardSFSController>().TellServerToResign();
    for (Driver* game : {&winner, &loser}) game->WaitFor("DialogEndGame");
    winner.Wait(0.2);

    const std::map<std::string, std::string> shown{
        {"base", winner.TextOf("LblBetBase")},
        {"fee", winner.TextOf("LblBetCommission")},
        {"winner's gain", winner.TextOf("Seat_red/LblCoinChange")},
        {"loser's loss", winner.TextOf("Seat_blue/LblCoinChange")},
        {"winner's coins", winner.TextOf("LblMyCoins")},
    };
    // The winner gains the base less the fee, 1,500 - 150 = 1,350, and so goes from the starting
    // 5,000 to 6,350. The loser pays the whole base.
    const std::map<std::string, std::string> expected{
        {"base", "Base stake: 1,500"},      {"fee", "Fee: 150"},
        {"winner's gain", "+1,350"},        {"loser's loss", "-1,500"},
        {"winner's coins", "Coins: 6,350"},
    };
    EXPECT_EQ(shown, expected);
}

}  // namespace
}  // namespace hangars

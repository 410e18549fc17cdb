/*
 * Checks the treasure box of the main menu, which counts down, can be emptied for coins, and
 * expires when left too long. The state depends on the time since the box was last taken, so the
 * tests either set that time and load the menu again, or let the scripted server answer a tap.
 * Coins are added only by a valid answer.
 */
#include "ScriptedGame.h"
#include "game/online/TreasureBoxController.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "ui/Label.h"

namespace hangars {
namespace {

using rules::ServerConstants;

using Status = TreasureBoxController::BoxStatus;

class TreasureBox : public ScriptedGame {
protected:
    TreasureBoxController& Box() { return game.The<TreasureBoxController>(); }

    // The menu is loaded again so that the box works its state out afresh. The frames take no
    // time, which keeps the age exactly as given for the tests at the very limits.
    void ReopenMenuAfter(double secondsSinceTaken) {
        State().treasureBoxLastGetTime = ServerNow() - secondsSinceTaken;
        State().GoToMainMenuScene();
        game.StepAlone(0);
        game.StepAlone(0);
    }

    void Answer(std::string_view code, std::string_view text) {
        server.Push(code, net::Object().PutString(rules::ServerKeys::kTreasureBoxData, text));
        game.Step();
    }
};

TEST_F(TreasureBox, ItIsReadyFromFourToTwentyEightHours) {
    LogIn();
    // Four hours are 14'400 seconds and twenty-eight are 100'800; both limits still count as
    // ready.
    for (const auto& [seconds, status] : std::map<int, Status>{{14'399, Status::CountingDown},
                                                               {14'400, Status::ReadyToTakeCoins},
                                                               {100'800, Status::ReadyToTakeCoins},
                                                               {100'801, Status::Expired}}) {
        ReopenMenuAfter(seconds);
        EXPECT_EQ(Box().boxStatus, status) << seconds;
    }
    ReopenMenuAfter(3290.5);
    // 14'400 - 3290.5 leaves 11'109.5 seconds, shown as 3:05:09 with the half dropped.
    EXPECT_EQ(Box().lblTreasureBoxTimer->Text(), "3:05:09");

    Box().RefresTreasureBoxLastGetCoinsTime("2026-01-05 11:00:00.0");
    game.Step();
    EXPECT_EQ(Box().lblTreasureBoxTimer->Text(), "2:59:59");
}

TEST_F(TreasureBox, AnExpiredBoxReconnectsAndRestartsOnce) {
    LogIn();
    server.Drop("reset");
    game.Tap("BtnTreasureBox");
    game.Wait(1);
    game.Tap("BtnTreasureBox");
    // Two taps around a reconnection may ask for only one reset.
    EXPECT_EQ(
        server.Take(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_RESET)).size(),
        1U);

    Answer(ServerConstants::TREASURE_BOX_RESET, "1");
    game.Step();
    EXPECT_EQ(Box().lblTreasureBoxTimer->Text(), "3:59:59");
}

TEST_F(TreasureBox, OnlyCoinsFromTheServerEmptyIt) {
    LogIn();
    // Between 14'400 and 100'800, so the box is ready.
    ReopenMenuAfter(20'000);
    for (const char* refusal : {"0", "-5", "many"}) {
        game.Tap("BtnTreasureBox");
        WaitForRequest(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_TAKE));
        Answer(ServerConstants::TREASURE_BOX_TAKE, refusal);
        Acknowledge("tb_pick_fail");
    }
    // No answer is a refusal too.
    game.Tap("BtnTreasureBox");
    WaitForRequest(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_TAKE));
    // The game gives up after about ten seconds: no message yet at 9.5, but one at 10.5.
    game.Wait(9.5);
    EXPECT_FALSE(game.IsShown("DialogMessage"));
    game.Wait(1);
    Acknowledge("tb_pick_fail");

    game.Tap("BtnTreasureBox");
    WaitForRequest(Command(ServerConstants::ACT_TREASURE_BOX, ServerConstants::TREASURE_BOX_TAKE));
    Answer(ServerConstants::TREASURE_BOX_TAKE, "250");
    // Past that limit, to show that an answered request no longer times out.
    game.Wait(11);
    EXPECT_FALSE(game.IsShown("DialogMessage"));

    EXPECT_EQ(State().GetCoinsFromSave(), 5250);
    EXPECT_EQ(Box().boxStatus, Status::CountingDown);
}

}  // namespace
}  // namespace hangars

/*
 * Drives one board against a scripted server and checks what it sends, what it accepts and how it
 * recovers. Actions are numbered from 0, and a board that has seen none stands at -1; a relay that
 * skips a number, or contradicts my own roll, makes the game ask for the rejoin data. A roll or
 * move of mine is reported first and takes effect when the server relays it back. Play sees an
 * action through on the board, while Relay just delivers it, which lets a test catch the board in
 * the middle of something. Tests that loop over cases kill the game between them.
 */
#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/services/OnlineSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "ui/Label.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

using MatchDriving = ScriptedGame;

TEST_F(MatchDriving, TheFirstSeatAsksForTheStartAndAnyMatchTakesOffOnEvenNumbers) {
    LogIn();
    // Both values are left over on purpose: the match must take off on a 2 in spite of the first,
    // and must reset the second to -1.
    State().SetTakeOffNumbers(1);
    State().replayOpponentID = 9;
    StartMatch({.mySeat = 0});

    EXPECT_EQ(server.Take(InitCommand(ServerConstants::START_GAME)),
              std::vector{net::Object()
                              .PutString(ServerKeys::kRoomGroupName, "G1")
                              .PutString(ServerKeys::kRoomGroupType, "N")
                              .PutInt(ServerKeys::kRoomGroupBase, 100)});
    EXPECT_EQ(PrefsUtil::GetInt(PrefsUtil::FirstPlayerTimes, 0), 1);
    EXPECT_EQ(State().replayOpponentID, -1);

    EXPECT_EQ(RollDie(2), RollReport(0, 2));
    Play({RollRelay(0, 2, 0)});
    game.TapPlane(MyColour::RED, 1);
    // The report carries action number 0, that of the roll's relay, which is the last one the
    // board has seen.
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED)),
              net::Object()
                  .PutBool(ServerKeys::kGotRollBonus, false)
                  .PutString(ServerKeys::kActionString, MoveReport(0, 2, 1))
                  .PutInt(ServerKeys::kActionId, 0));
    EXPECT_FALSE(game.Match().isMoving) << "a move waits for its echo";
}

TEST_F(MatchDriving, AStartThatFailsLeadsBackToTheMenu) {
    struct Case {
        int seats;
        std::vector<std::string> pushes;
        const char* message;
        bool mayRejoin;
        int firstSeat = 0;  // Of "sg".
    };
    // The last case names seat 2 as the first to play at a table whose seats are 0 and 1.
    for (const Case& each :
         {Case{1, {}, "network_error", false}, Case{2, {}, "network_error", true},
          Case{2, {ServerConstants::PLAYER_LEFT_BEFORE_START}, "left_before_start_game", false},
          Case{2, {ServerConstants::START_GAME}, "left_before_start_game", true},
          Case{2, {ServerConstants::START_GAME}, "network_error", true, /*firstSeat=*/2}}) {
        game.Kill();
        game.device.saveFiles.clear();
        EnterRoom({});
        server.Push(ServerConstants::INIT_GAME, StartPayload({.seats = each.seats}));
        for (const std::string& code : each.pushes)
            server.Push(code, net::Object().PutInt(ServerConstants::PLAYER_INDEX, each.firstSeat));
        game.WaitFor("DialogMessage");
        // A room number of 0 or more in the saves is what a later rejoin starts from; -1 means
        // that there is none.
        EXPECT_EQ(OnlineSaveUtil::GetInt(OnlineSaveUtil::ServerRoomID, -1) >= 0, each.mayRejoin);
        // Taken before the dialog is closed, since the controller goes away with its scene. The
        // reference then tests as null, which is what the wait looks for.
        const Ref<GameBoardSFSController> driver = &MatchDriver();
        Acknowledge(each.message);
        game.WaitUntil([&driver] { return !driver; }, /*mostSeconds=*/1);
    }
    EXPECT_EQ(server.Take(InitCommand(ServerConstants::PLAYER_LEFT_BEFORE_START)).size(), 1U);
}

TEST_F(MatchDriving, RelaysWaitThroughEveryPauseOfTheBoard) {
    StartMatch({.mySeat = 3, .seats = 4});
    // Seat 1 takes a plane out and moves it on with two sixes. Its third six sends the plane back,
    // so the yellow planes must end where they started, and seat 2's roll of 3 hands the turn to
    // me in seat 3.
    const Lands parked = game.Lands(MyColour::YELLOW);
    // Each arrives in the middle of something: a turn that passes, a flight, the gap between two actions.
    for (const std::string& action :
         {RollRelay(0, 1, 1), RollRelay(1, 6, 1), MoveRelay(1, 6, 0, 1, /*earnsRoll=*/true),
          RollRelay(1, 6, 1), MoveRelay(1, 6, 0, 1, /*earnsRoll=*/true), ThirdSixRelay(1, 2),
          RollRelay(2, 3, 3)}) {
        Relay(action);
        // Shorter than the board needs for an action, so that relays pile up and have to be played
        // in order.
        game.Wait(0.55);
    }
    WaitForBoard();

    EXPECT_FALSE(game.HasLogged("wrong message"));
    EXPECT_EQ(game.Lands(MyColour::YELLOW), parked);
    EXPECT_TRUE(game.Match().canRollDice);
}

TEST_F(MatchDriving, AThirdSixWithNothingOnTheWayStillPassesTheTurn) {
    StartMatch({.mySeat = 1});
    Play({ThirdSixRelay(0, 1)});
    EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
}

TEST_F(MatchDriving, AThirdSixAfterWhichTheServerKeepsMyTurnLetsMeMoveOnceThePlanesAreHome) {
    for (const bool hasPlanesOut : {true, false}) {
        game.Kill();
        game.device.saveFiles.clear();
        StartMatch({});
        const Lands parked = game.Lands(MyColour::RED);
        if (hasPlanesOut)
            Play({RollRelay(0, 6, 0), MoveRelay(0, 6, 0, 0, /*earnsRoll=*/true), RollRelay(0, 6, 0),
                  MoveRelay(0, 6, 1, 0, /*earnsRoll=*/true)});

        // The relay names seat 0 as next, so the turn stays with me. Planes that were out go home
        // first, and the six may then be used for a single move, after which seat 1 plays.
        Play({ThirdSixRelay(0, 0)});
        EXPECT_EQ(game.Lands(MyColour::RED), parked);
        EXPECT_TRUE(game.Match().canClickPlane);
        game.TapPlane(MyColour::RED, 2);
        EXPECT_EQ(
            WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED)).GetString(ServerKeys::kActionString),
            MoveReport(0, 6, 2));

        Play({MoveRelay(0, 6, 2, 1)});
        EXPECT_EQ(game.CurrentColour(), MyColour::BLUE);
        EXPECT_FALSE(game.HasLogged("wrong message"));
    }
}

TEST_F(MatchDriving, ARelayOutOfStepLeadsToARejoin) {
    StartMatch({});
    // Number 0 is skipped, so the relay comes as 1 to a board that still stands at -1. The request
    // names -1 as the last action seen.
    ++actionCount;
    Relay(RollRelay(0, 3, 1));
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA)).GetInt(ServerKeys::kLastActionId),
              -1);
    actionCount = 0;
    AnswerRejoin(/*turnSeat=*/0);

    RollDie(3);
    Relay(RollRelay(0, 5, 1));
    game.WaitFor("DialogWrongMessage");
    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
    // Both rejoins went over the connection that was already open.
    EXPECT_EQ(server.connections, 1);
}

// The actions before it were lost, and it may end the match: the server says whether it does.
TEST_F(MatchDriving, AnEndingOutOfStepIsAskedAbout) {
    StartMatch({.mySeat = 1});
    Relay(RollRelay(0, 3, 1));
    // Relay does not wait, and the request below must name action 0, so the roll has to be taken
    // in first.
    game.WaitUntil([this] { return MatchDriver().actionID == 0; });
    ++actionCount;
    Relay(EndRelay(0, rules::EndReason::Normal, 0));
    EXPECT_EQ(
        WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA), 1).GetInt(ServerKeys::kLastActionId),
        0);
    // A reply without any data says that the match is over.
    server.Push(ServerConstants::GET_REJOIN_DATA);
    Acknowledge("game_ended");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);
}

// Asked to play for my own seat, the game reports a roll, and I roll my die as well. While it rolls, a relay
// in order that is not that report is no echo of mine, and the game is out of step.
TEST_F(MatchDriving, ABusyBoardTakesNoOtherRelayInOrderForMyEcho) {
    StartMatch({});
    server.Push(ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
    const std::string report =
        WaitForRequest(GameCommand(ServerConstants::ROLLED)).GetString(ServerKeys::kActionString);
    game.Tap("BtnDice");
    ASSERT_TRUE(game.Match().isInAction);

    // In "r02N00" the character at index 2 is the number rolled. Whatever the report holds, this
    // picks another one: 2 for a 1, and otherwise 1.
    const int otherNumber = report.at(2) == '1' ? 2 : 1;
    Relay(RollRelay(0, otherNumber, 1));
    game.WaitFor("DialogWrongMessage", /*mostSeconds=*/1);
    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
}

TEST_F(MatchDriving, ActionsThatMakeNoSenseAreIgnored) {
    StartMatch({.mySeat = 1});
    const Lands parked = game.Lands(MyColour::RED);
    // Among them are seats, planes and dice out of range, texts cut short, and a bet of 100,000
    // digits.
    for (const std::string& action :
         std::vector<std::string>{"", "r0", "r72N00", "r09N00", "r02N07", "p027N01", "p000N01", "x121",
                                  "x0270", "s07", "S7000102030", "r03N" + std::string(100'000, '0') + "1"}) {
        // An ignored action does not use up its number. Each one therefore comes as number 0, in
        // order, and can be turned down for its content alone.
        actionCount = 0;
        Relay(action);
        game.Wait(0.2);
    }
    server.Push(ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, 9));
    server.Push(
        ServerConstants::STATE_CHANGE,
        net::Object().PutInt(ServerConstants::PLAYER_INDEX, -2).PutBool(ServerKeys::kIsDisconnected, true));
    game.Wait(1.5);

    // Still -1: not one of the actions was counted as played.
    EXPECT_EQ(MatchDriver().actionID, -1);
    EXPECT_EQ(game.Lands(MyColour::RED), parked);
    EXPECT_FALSE(IsResultShown());
}

TEST_F(MatchDriving, AnEndingOvertakesMyRoll) {
    // The ending comes either while the die is still rolling or after its report has gone out.
    for (const bool isReported : {false, true}) {
        for (const std::string& ending :
             {Resignation(1, 0), EndRelay(0, rules::EndReason::Disconnected, 0)}) {
            game.Kill();
            StartMatch({});
            game.Tap("BtnDice");
            if (isReported) WaitForRequest(GameCommand(ServerConstants::ROLLED));
            Relay(ending);
            // Long enough for a report without an echo to be sent again, which happens after about
            // three seconds, and for a reconnect after about eight. Neither may follow once the
            // match has ended.
            game.Wait(12);

            EXPECT_TRUE(IsResultShown()) << ending;
            EXPECT_EQ(State().GetCoinsFromSave(), 5090);
            EXPECT_TRUE(server.Take(GameCommand(ServerConstants::ROLLED)).empty());
            EXPECT_EQ(OnlineSaveUtil::GetInt(OnlineSaveUtil::ServerRoomID, 0), -1);
        }
    }
}

TEST_F(MatchDriving, MyResignationMayCrossTheOpponentsRoll) {
    StartMatch({.mySeat = 1});
    MatchDriver().TellServerToResign();
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::RESIGN)),
              net::Object()
                  .PutInt(ServerKeys::kWinnerIndex, 0)
                  .PutString(ServerKeys::kWinnerId, "20000000")
                  .PutString(ServerKeys::kActionString, Resignation(1, 0))
                  .PutInt(ServerKeys::kActionId, -1));
    Relay(RollRelay(0, 1, 1));
    Relay(Resignation(1, 0));
    game.WaitUntil([this] { return IsResultShown(); });
    EXPECT_EQ(State().GetCoinsFromSave(), 4900);
}

TEST_F(MatchDriving, AnotherSeatsResignationRestartsMyTurn) {
    StartMatch({.mySeat = 0, .seats = 4});
    RollDie(3);
    // Seat 2 leaves while my roll of 3 is still without its echo.
    Play({"S2000102130"});
    // Longer than the three seconds or so after which an unanswered report is repeated.
    game.Wait(4);

    EXPECT_TRUE(game.Match().ExitIcons[2]->ActiveSelf());
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::ROLLED)).empty())
        << "the roll that was overtaken is not sent again";
    EXPECT_EQ(RollDie(5), RollReport(0, 5));
}

TEST_F(MatchDriving, TheFirstRollsOfBothSeatsMultiplyTheStake) {
    StartMatch({.mySeat = 1, .isRatioZone = true});
    // The first roll puts 3 on the table, my 5 makes it 3 * 5 = 15, and the echo confirms it.
    // Later rolls carry no bet: seat 0's 1 leaves the ratio at 15, and my next report has none.
    Play({RollRelay(0, 3, 1, 3)});
    EXPECT_EQ(RollDie(5), RollReport(1, 5, 15));
    Play({RollRelay(1, 5, 0, 15), RollRelay(0, 1, 1)});

    EXPECT_EQ(game.TextOf("LblBetRatio"), "Bet ratio: 15");
    EXPECT_EQ(RollDie(5), RollReport(1, 5));
}

TEST_F(MatchDriving, IPlayForASeatThatIsAwayUntilItRollsAgain) {
    StartMatch({.mySeat = 1});
    server.Push(ServerConstants::HELP_TO_PLAY, net::Object().PutInt(ServerConstants::PLAYER_INDEX, 0));
    EXPECT_TRUE(WaitForRequest(GameCommand(ServerConstants::ROLLED)).GetBool(ServerKeys::kIsHelpToPlay));
    EXPECT_TRUE(game.IsShown("SeatPanel2/ImgAutoPlay"));

    // The flag marks the roll as one played on the seat's behalf, so my game goes on to choose the
    // move as well, almost at once.
    Relay(RollRelay(0, 6, 0), net::Object().PutBool(ServerKeys::kIsHelpToPlay, true));
    const std::string move = WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED), /*mostSeconds=*/0.1)
                                 .GetString(ServerKeys::kActionString);
    // The plane is left open, as the choice is the game's; seat 0 and the six are fixed.
    EXPECT_TRUE(move.starts_with("p06") && move.ends_with("Y0")) << move;

    // The added 0 keeps the turn with seat 0. Its next roll comes without the flag, so the player
    // is back, and my game must not choose the move for that 2.
    Play({move + "0", RollRelay(0, 2, 0)});
    EXPECT_FALSE(game.IsShown("ImgAutoPlay"));
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::PLANE_SELECTED)).empty());
}

TEST_F(MatchDriving, TheCountdownsPlayForAnIdlePlayer) {
    StartMatch({});
    game.LoadDice(4);
    const net::Object roll = WaitForRequest(GameCommand(ServerConstants::ROLLED), /*mostSeconds=*/6);
    EXPECT_TRUE(roll.GetBool(ServerKeys::kIsCountDownEnded));

    // The echo starts a second countdown, for the move. It ends between 5.3 and 5.6 seconds later,
    // and the chances left are shown meanwhile.
    Relay(RollRelay(0, 4, 0), net::Object().PutInt(ServerKeys::kChancesLeft, 4));
    game.Wait(5.3);
    EXPECT_EQ(game.TextOf("LblNoActionLeft"), ui::Localize("no_action_left") + " 4");
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::PLANE_SELECTED)).empty());
    WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED), /*mostSeconds=*/0.3);
}

TEST_F(MatchDriving, LagBeyondFiveSecondsShortensTheTurn) {
    // The lag is 28 less the stamp. Stamp 23 gives 5 seconds, which still leaves the full 5.4;
    // stamp 22 gives 6 and costs one second; stamp 20 gives 8 and costs three, leaving 2.4.
    for (const auto& [stamp, allowed] : std::map<int, float>{{23, 5.4F}, {22, 4.4F}, {20, 2.4F}}) {
        game.Kill();
        game.device.saveFiles.clear();
        StartMatch({.mySeat = 1});
        game.StepAlone(26);  // With the server's head start, the match's clock shows 28.
        serverSeconds = stamp;
        Play({RollRelay(0, 2, 0)});
        EXPECT_NEAR(MatchDriver().timeLeft, allowed, 0.05);
    }
}

TEST_F(MatchDriving, TimeInTheBackgroundCountsAgainstMyTurn) {
    StartMatch({});
    game.Send({.type = InputEvent::Type::Background});
    // Ten seconds is more than the countdown for a roll, so the game must roll by itself soon
    // after it returns.
    game.StepAlone(10);
    game.Send({.type = InputEvent::Type::Foreground});
    WaitForRequest(GameCommand(ServerConstants::ROLLED), /*mostSeconds=*/1);
}

TEST_F(MatchDriving, AReportIsSentOnceMoreBeforeTheGameReconnects) {
    StartMatch({});
    RollDie(3);
    // RollDie has already taken the first report, so this is the repeat, still under number -1
    // because no echo came.
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::ROLLED), /*mostSeconds=*/3.1)
                  .GetInt(ServerKeys::kActionId),
              -1);
    // With the wait for the repeat this makes about eight seconds of silence, just short of the
    // dialog.
    game.Wait(4.9);
    EXPECT_FALSE(game.IsShown("DialogNetworkDelay"));
    game.WaitFor("DialogNetworkDelay", /*mostSeconds=*/0.2);

    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
    // Unlike a rejoin after a wrong relay, this one opens a second connection, and the roll is not
    // reported a third time.
    EXPECT_EQ(server.connections, 2);
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::ROLLED)).empty());
}

TEST_F(MatchDriving, ASilentServerIsPingedTwiceAndAnyWordFromItIsEnough) {
    StartMatch({.mySeat = 1});
    game.Wait(15);
    EXPECT_EQ(server.Take(ServerConstants::GET_USER_COUNT).size(), 2U);
    game.WaitFor("DialogNetworkDelay", /*mostSeconds=*/0.5);

    // An ordinary relay is word enough to close the dialog.
    Play({RollRelay(0, 2, 0)});
    EXPECT_FALSE(game.IsShown("DialogNetworkDelay"));
    WaitForRequest(ServerConstants::GET_USER_COUNT);
    // The answer to a ping counts too: the game asks for the rejoin data over the same connection,
    // and the silence is measured afresh from there.
    server.Push(ServerConstants::GET_USER_COUNT);
    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
    AnswerRejoin(/*turnSeat=*/0);
    game.Wait(15);
    EXPECT_FALSE(game.IsShown("DialogNetworkDelay"));
    EXPECT_EQ(server.connections, 1);
}

TEST_F(MatchDriving, TheBackKeyDoesNotCallOffAReconnect) {
    StartMatch({});
    RollDie(3);
    game.WaitFor("DialogNetworkDelay");
    // Escape must not close the dialog in a way that stops the reconnect behind it.
    game.Press(Key::Escape);

    WaitForRequest(GameCommand(ServerConstants::GET_REJOIN_DATA));
}

TEST_F(MatchDriving, ADelayThatPassesOverThePauseDialogLeavesTheBoardPlayable) {
    StartMatch({});
    RollDie(2);
    game.Tap("BtnPause");
    game.WaitFor("DialogNetworkDelay");
    // The echo ends the delay while the pause dialog was open beneath it. Neither may go on
    // blocking the board: a plane must take a tap, and the pause button must work again.
    Play({RollRelay(0, 2, 0)});
    game.Wait(0.1);

    game.TapPlane(MyColour::RED, 3);
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::PLANE_SELECTED), /*mostSeconds=*/1)
                  .GetString(ServerKeys::kActionString),
              MoveReport(0, 2, 3));
    game.Tap("BtnPause");
    game.WaitFor("DialogPause", /*mostSeconds=*/1);
}

TEST_F(MatchDriving, AMinuteOfOtherPlayersTurnsSendsAKeepAlive) {
    StartMatch({.mySeat = 3, .seats = 4});
    // Seats 0 and 1 pass the turn back and forth with ones, so seat 3 never has anything to send.
    // Twelve turns of 4.9 seconds wait for 58.8, still without a keep-alive; the thirteenth brings
    // the waits to 63.7, past the minute.
    for (int turn = 0; turn < 13; ++turn) {
        EXPECT_TRUE(server.Take(GameCommand(ServerConstants::ALIVE)).empty());
        game.Wait(4.9);
        Play({turn % 2 == 0 ? RollRelay(0, 1, 1) : RollRelay(1, 1, 0)});
    }
    EXPECT_EQ(server.Take(GameCommand(ServerConstants::ALIVE)).size(), 1U);
}

}  // namespace
}  // namespace hangars

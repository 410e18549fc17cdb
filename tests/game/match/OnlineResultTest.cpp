/*
 * Runs two games against one test server and checks how an online match ends on both sides. The
 * fixture brings the two together by quick match, ends the match by a resignation, and can wait
 * for a second match to begin. Around that the tests compare coins with the server's accounts,
 * offer draws, and let wishes for another match meet, cross or be withdrawn. Both games share the
 * process, so a game has to be put in use before its singletons are touched.
 */
#include <gmock/gmock.h>

#include "game/entity/MatchRecord.h"
#include "game/entity/Player.h"
#include "game/entity/RoomGroup.h"
#include "game/match/GameBoardController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/AdsUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/PrefsUtil.h"
#include "platform/Platform.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

class OnlineResult : public testing::Test {
protected:
    // Adverts are switched off in both games, so that nothing stands between the result and the
    // next scene. Use comes first because GetInstance answers for the game in use.
    void Meet() {
        MeetByQuickMatch(winner, loser);
        winner.Wait(1);
        for (Driver* game : {&winner, &loser}) {
            game->Use();
            AdsUtil::GetInstance().displayAds = false;
        }
    }

    // The loser tells the server, and the result then has to reach both sides. The short wait lets
    // the winner's dialog move on before a test reads or taps it.
    void Resign() {
        loser.The<GameBoardSFSController>().TellServerToResign();
        for (Driver* game : {&winner, &loser}) game->WaitFor("DialogEndGame");
        winner.Wait(0.2);
    }

    void ExpectAnotherMatch() {
        // Both must be seen in the menu first. The finished match is in the game scene too, so
        // waiting for that scene straight away would succeed at once.
        for (Driver* game : {&winner, &loser}) game->WaitForScene(GameUtil::SCENE_MAIN_MENU);
        for (Driver* game : {&winner, &loser}) game->WaitForScene(GameUtil::SCENE_GAME);
        EXPECT_EQ(StateOf(winner).replayOpponentID, -1);
    }

    // Declared before the two games, because they are built with it and have to be destroyed
    // before it.
    TestServer server;
    Driver winner{server};
    Driver loser{server};
};

TEST_F(OnlineResult, BothSidesShowAndKeepWhatTheServerHasSettled) {
    Meet();
    const std::int64_t before = StateOf(winner).me->coins;
    const int stake = StateOf(winner).currentRoomGroup->coinsBase;
    // With nothing at stake the sums below would hold even if no coins had moved.
    ASSERT_GT(stake, 0);

    Resign();

    EXPECT_EQ(winner.TextOf("LblReason"), "Your opponent resigned.");
    EXPECT_EQ(PrefsUtil::GetInt("wno", 0), 1);
    // The winner gains the stake less a tenth: a stake of 100 brings 90. Multiplying before
    // dividing matters, since 9 / 10 by itself is 0 in whole numbers.
    EXPECT_EQ(StateOf(winner).GetCoinsFromSave(), before + stake * 9 / 10);
    EXPECT_EQ(loser.TextOf("LblReason"), "You resigned.");
    EXPECT_EQ(PrefsUtil::GetInt("lno", 0), 1);
    EXPECT_THAT(loser.device.EventLines(), testing::Contains("Online_Game_End status=Lose"));
    for (Driver* game : {&winner, &loser}) {
        EXPECT_EQ(StateOf(*game).GetCoinsFromSave(), server.accounts.Find(StateOf(*game).myId)->coins);
    }
}

// The resignation is on its way over a slow line while the winner's game has nothing of its own to wait for.
TEST_F(OnlineResult, ASettleWaitsForTheOtherGamesAndWhatIsOnTheLine) {
    Meet();
    winner.Settle();
    loser.Link().SetDelay(100, 300);
    loser.The<GameBoardSFSController>().TellServerToResign();

    // Settling the winner's game must also run the loser's game and wait for the message on its
    // slow line, or neither dialog would be up yet.
    winner.Settle();
    EXPECT_TRUE(winner.IsShown("DialogEndGame"));
    EXPECT_TRUE(loser.IsShown("DialogEndGame"));
}

TEST_F(OnlineResult, ADrawCostsEachSideTheStake) {
    Meet();
    // One sum serves both sides, as the two accounts begin with the same coins. It is taken before
    // the draw, while the stake is still there.
    const std::int64_t after = StateOf(winner).me->coins - StateOf(winner).currentRoomGroup->coinsBase;

    winner.The<GameBoardSFSController>().BtnDrawClicked();
    loser.Tap("BtnYes");

    for (Driver* game : {&winner, &loser}) {
        game->WaitFor("DialogEndGame");
        EXPECT_EQ(game->TextOf("LblBetCommission"), "Fee: -");
        EXPECT_EQ(PrefsUtil::GetInt("dno", 0), 1);
        EXPECT_EQ(StateOf(*game).GetCoinsFromSave(), after);
        EXPECT_EQ(server.accounts.Find(StateOf(*game).myId)->coins, after);
    }
}

TEST_F(OnlineResult, AnOfferOfADrawThatNobodyCanAnswerIsOff) {
    Meet();
    GameBoardSFSController& offerer = winner.The<GameBoardSFSController>();
    // Offers a draw, runs what is to happen while the offer is open, and waits for the message
    // that the opponent is gone. The dialog is checked before its text, so the text is read only
    // when it is there.
    const auto offerAndHearNo = [this, &offerer](const std::function<void()>& meanwhile) {
        offerer.BtnDrawClicked();
        meanwhile();
        winner.WaitUntil([this] {
            return winner.IsShown("DialogBottomMessage") &&
                   winner.TextOf("DialogBottomMessage/LblMessage") == ui::Localize("draw_opponent_gone");
        });
        // If the first message were still up, the wait for the second one would end on it.
        winner.Wait(6);
    };

    // Once while the opponent has the question in front of it, and once while it is away.
    offerAndHearNo([this] {
        loser.WaitFor("DialogBottomMessage");
        loser.Link().Cut();
    });
    offerAndHearNo([] {});
    // One request is left after the two offers that came to nothing, and the third offer uses it.
    EXPECT_EQ(offerer.drawRequestTimesRemain, 1);
    offerer.BtnDrawClicked();
    winner.Settle();
    EXPECT_EQ(offerer.drawRequestTimesRemain, 0);
}

TEST_F(OnlineResult, TheFirstToAskForAnotherMatchInvitesTheOther) {
    Meet();
    Resign();

    loser.Tap("BtnPlayAgain");
    winner.WaitFor("ImgPlayAgain");
    winner.Tap("BtnPlayAgain");
    winner.Wait(0.3);

    // The loser's wish was there first, so the loser invites. The winner taps after seeing it and
    // accepts, which makes it the invitee.
    EXPECT_EQ(StateOf(loser).gameType, GameType::PlayAgainInvitor);
    EXPECT_EQ(StateOf(winner).gameType, GameType::PlayAgainInvitee);
    ExpectAnotherMatch();
}

TEST_F(OnlineResult, TwoWishesThatCrossStillMakeOneInvitor) {
    Meet();
    Resign();
    // The loser taps first but has the slower line, so the winner's wish arrives before it. The
    // roles below follow the order of arrival and not of the taps.
    winner.Link().SetDelay(100, 100);
    loser.Link().SetDelay(200, 200);

    loser.Tap("BtnPlayAgain");
    winner.Tap("BtnPlayAgain");
    winner.Wait(0.7);

    EXPECT_EQ(StateOf(winner).gameType, GameType::PlayAgainInvitor);
    EXPECT_EQ(StateOf(loser).gameType, GameType::PlayAgainInvitee);
    ExpectAnotherMatch();
}

TEST_F(OnlineResult, LeavingTurnsDownTheOthersWishAndForgetsTheOpponent) {
    Meet();
    Resign();
    loser.Tap("BtnPlayAgain");
    winner.WaitFor("ImgPlayAgain");

    winner.Tap("BtnEndOnlineGame");
    // The loser is still waiting for an answer and hears of the refusal through a message box.
    // Pressing its first button takes the loser on to the rooms.
    loser.WaitUntil([] { return static_cast<bool>(platform::Platform::Get().messageBox.Current()); });
    platform::Platform::Get().messageBox.Press(0);

    for (Driver* game : {&winner, &loser}) {
        game->WaitFor("GUIRooms");
        EXPECT_EQ(StateOf(*game).replayOpponentID, -1);
    }
}

TEST_F(OnlineResult, AWishIsWithdrawnByLeaving) {
    Meet();
    Resign();
    loser.Tap("BtnPlayAgain");
    loser.Wait(0.5);

    // Leaving after the wish has gone out takes it back. The winner's later tap must find nobody
    // there, and not start a match with a player who has left.
    loser.Tap("BtnEndOnlineGame");
    winner.Wait(0.5);
    winner.Tap("BtnPlayAgain");
    winner.Settle();

    EXPECT_EQ(winner.TextOf("LblPlayAgain"), "Left");
}

TEST_F(OnlineResult, AnOnlineMatchLeavesTheStatisticsOfASavedLocalGameAlone) {
    winner.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    winner.RollAndMove(6, /*plane=*/0);
    // Launching again puts the local game away with its save in place, so the online match starts
    // while that save exists.
    winner.Launch();

    Meet();

    winner.Use();
    // Use makes the winner's storage the one that is read. The single 6 rolled in the local game
    // must still be there, untouched by the online match.
    EXPECT_EQ(MatchRecord(/*isRestore=*/true).rolled6Count[0], 1);
}

}  // namespace
}  // namespace hangars

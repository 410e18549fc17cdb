/*
 * Checks what the players at an online table see of one another: the seat panels with their timers
 * and bubbles, and the messages that travel beside the moves, such as chat, thrown items, draw
 * offers and wishes to play again. Each test starts a match on the scripted server, pushes
 * messages in the name of some seat, lets frames pass so that the game takes them in, and then
 * reads the screen, the saved coins or the requests sent. Seats are numbered by the server and
 * panels by their place on the screen, so the two agree only when my seat is 0.
 */
#include "ScriptedGame.h"
#include "game/entity/Player.h"
#include "game/match/dialogs/DialogEndGame.h"
#include "game/match/dialogs/DialogPlayerInfo.h"
#include "platform/Platform.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

class SeatPanels : public ScriptedGame {
protected:
    // An emotion travels under another key than a sentence. The step afterwards lets the game take
    // the message in, so a test can look at the panel at once.
    void Say(int seat, std::string_view code, std::string_view text) {
        server.Push(code, net::Object()
                              .PutInt(ServerConstants::SENDER_INDEX, seat)
                              .PutString(code == ServerConstants::SEND_EMOTION ? "em" : "mg", text));
        game.Step();
    }

    // A panel that is switched off gives an empty name, which keeps each name at the index of its
    // position.
    std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (int position = 0; position < 4; ++position) {
            const PlayerDisplayController& panel = Panel(position);
            names.push_back(panel.gameObject->ActiveSelf() ? panel.lblName->Text() : "");
        }
        return names;
    }
};

using SideMessages = SeatPanels;

// With four seats, position p shows seat (mySeat + p) % 4: for seat 3 that is 3, 0, 1, 2, and the
// board turns by 3 * 90 = 270 degrees. With two seats the other player sits opposite, at position
// 2. The timer that is read belongs to seat 0 in each case, wherever its panel has gone.
TEST_F(SeatPanels, MySeatIsAlwaysAtTheLowerLeft) {
    struct Case {
        Table table;
        float boardAngle;
        std::vector<std::string> names;
        const char* firstTimer;
    };
    for (const Case& each : {
             Case{{0, 2}, 0, {"Seat 0", "", "Seat 1", ""}, "SeatPanel0/LblTimer"},
             Case{{1, 2}, 180, {"Seat 1", "", "Seat 0", ""}, "SeatPanel2/LblTimer"},
             Case{{1, 4}, 90, {"Seat 1", "Seat 2", "Seat 3", "Seat 0"}, "SeatPanel3/LblTimer"},
             Case{{3, 4}, 270, {"Seat 3", "Seat 0", "Seat 1", "Seat 2"}, "SeatPanel1/LblTimer"},
         }) {
        game.Kill();
        // Without this, a case would start from what the game saved during the case before it.
        game.device.saveFiles.clear();
        StartMatch(each.table);

        EXPECT_EQ(game.Match().gameBoard->localAngle, each.boardAngle);
        EXPECT_EQ(Names(), each.names);
        EXPECT_EQ(game.TextOf(each.firstTimer), "5");
    }
}

TEST_F(SeatPanels, TheTimerRoundsHalvesToEvenAndStopsAtZero) {
    StartMatch({});
    // Both halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4, where rounding halves up
    // would give 3 and 4.
    for (const auto& [seconds, text] : std::map<float, std::string>{{-1, "0"}, {2.5F, "2"}, {3.5F, "4"}}) {
        Panel(0).UpdateTimer(seconds);
        EXPECT_EQ(Panel(0).lblTimer->Text(), text);
    }
}

TEST_F(SeatPanels, ABubbleStaysFourSecondsFromItsLastShow) {
    StartMatch({.mySeat = 1});
    for (int show = 0; show < 2; ++show) {
        Say(0, ServerConstants::SEND_EMOTION, "cry");
        Say(0, ServerConstants::SEND_DEFINDED_SENTENCE, "sentence_1");
        game.Wait(2);
    }
    // The second show was two seconds ago, so this makes 3.5 seconds since the last show but 5.5
    // since the first. The bubbles are still up only if the second show started the four seconds
    // anew; 0.6 more makes 4.1, and they are gone.
    game.Wait(1.5);
    EXPECT_TRUE(game.IsShown("SeatPanel2/ImgEmotion"));
    EXPECT_EQ(game.TextOf("SeatPanel2/LblChatMessage"), ui::Localize("sentence_1"));
    EXPECT_EQ(game.Find("ImgMessageBG").localScale, Vec3(-1, 1, 1));
    game.Wait(0.6);
    EXPECT_FALSE(game.IsShown("ImgEmotion") || game.IsShown("ImgMessageBG"));
}

TEST_F(SideMessages, WhatAPeerSendsIsCheckedAndCleaned) {
    StartMatch({});
    // None of these five may raise a bubble: an emotion name with a path in it, the key of a text
    // that is no chat sentence, a sentence number that does not exist, a message from my own seat
    // 0, and one from a seat that is not at the table.
    Say(1, ServerConstants::SEND_EMOTION, "../coin");
    Say(1, ServerConstants::SEND_DEFINDED_SENTENCE, "you_win");
    Say(1, ServerConstants::SEND_DEFINDED_SENTENCE, "sentence_999");
    Say(0, ServerConstants::SEND_SENTENCE, "my own echo");
    Say(7, ServerConstants::SEND_SENTENCE, "nobody");
    // Item types count from 0 to 3, so 4 here and -1 below lie just outside the range, while the
    // second throw has a valid type but aims at a seat that does not exist.
    server.Push(ServerConstants::THROW_ITEM, net::Object()
                                                 .PutInt(ServerConstants::SENDER_INDEX, 1)
                                                 .PutInt(ServerKeys::kItemType, 4)
                                                 .PutInt(ServerKeys::kTargetIndex, 0));
    server.Push(ServerConstants::THROW_ITEM, net::Object()
                                                 .PutInt(ServerConstants::SENDER_INDEX, 1)
                                                 .PutInt(ServerKeys::kItemType, 0)
                                                 .PutInt(ServerKeys::kTargetIndex, 9));
    server.Push(ServerConstants::BUY_THROW_ITEM,
                net::Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutInt(ServerKeys::kItemType, -1));
    // Long enough for the pushes to be taken in, and well under the four seconds that a bubble
    // lasts, so one shown by mistake would still be up.
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("ImgEmotion") || game.IsShown("ImgMessageBG"));

    // The tags go but the text between them stays, and the rude word is masked.
    Say(1, ServerConstants::SEND_SENTENCE, "[url=x]fuck[/url] this");
    EXPECT_EQ(game.TextOf("LblChatMessage"), "fxxk this");
}

TEST_F(SideMessages, MutingSilencesEverybody) {
    StartMatch({});
    MatchDriver().BtnMuteClicked();
    game.Wait(0.2);
    Say(1, ServerConstants::SEND_EMOTION, "cry");
    Say(1, ServerConstants::SEND_SENTENCE, "hello");
    EXPECT_FALSE(game.IsShown("ImgEmotion") || game.IsShown("ImgMessageBG"));
}

TEST_F(SideMessages, ThreeDrawsMayBeOfferedOneAtATimeEvenAcrossARejoin) {
    const auto offer = [this] {
        // The second click comes while the first offer is still unanswered and must send nothing;
        // the refusal pushed below makes the next offer possible.
        MatchDriver().BtnDrawClicked();
        MatchDriver().BtnDrawClicked();
        game.Wait(0.2);
        server.Push(ServerConstants::DRAW_REPLY, net::Object()
                                                     .PutInt(ServerConstants::SENDER_INDEX, 0)
                                                     .PutBool(ServerKeys::kIsDrawAccepted, false));
        game.Step();
    };
    StartMatch({.mySeat = 1});
    offer();
    offer();
    Restart();
    AnswerRejoin(/*turnSeat=*/0);
    offer();
    offer();
    // Four offers of two clicks each leave three requests. Two were sent before the restart, so
    // the count has to survive it. The server keeps received messages across connections, which
    // lets one Take see them all.
    EXPECT_EQ(server.Take(GameCommand(ServerConstants::DRAW_REQUEST)),
              std::vector(3, net::Object().PutInt(ServerConstants::SENDER_INDEX, 1)));
}

TEST_F(SideMessages, ADrawThatIAcceptYieldsToAnEndingThatCameFirst) {
    StartMatch({});
    MatchDriver().ReplyDrawRequest(/*isAccept=*/true);
    Relay(Resignation(1, 0));
    game.Settle();
    EXPECT_EQ(State().GetCoinsFromSave(), 5090);
}

TEST_F(SideMessages, TheMatchIsSettledOnceHoweverManyEndingsArrive) {
    StartMatch({.seats = 4});
    Relay("S0101102030");
    Relay("x111d01142333");
    server.Push(
        ServerConstants::DRAW_REPLY,
        net::Object().PutInt(ServerConstants::SENDER_INDEX, 1).PutBool(ServerKeys::kIsDrawAccepted, true));
    game.Wait(1);

    // The end of a match is logged when it is settled, so a single such line means that the later
    // endings changed nothing.
    const std::vector<std::string> events = game.device.EventLines();
    EXPECT_EQ(std::count_if(events.begin(), events.end(),
                            [](const std::string& line) { return line.starts_with("Online_Game_End"); }),
              1);
}

TEST_F(SideMessages, AWishToPlayAgainWaitsForMyResult) {
    StartMatch({.mySeat = 1});
    Relay(RollRelay(0, 1, 1));
    Relay(Resignation(0, 1));
    // This arrives while the result is not up yet, so the wish has to be kept until then.
    server.Push(ServerConstants::PLAYAGAIN_WANT,
                net::Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutInt(ServerKeys::kSenderUserId, 31));
    game.WaitUntil([this] { return IsResultShown(); });
    EXPECT_EQ(State().replayOpponentID, 31);
}

// A refusal that could not be foreseen gives the price back on the result as well.
TEST_F(SideMessages, APurchaseRefusedAfterTheEndGivesThePriceBackOnTheResult) {
    StartMatch({});
    game.Tap("SeatPanel2");
    game.Tap("BtnThrowEgg");
    Relay(Resignation(0, 1));
    game.WaitUntil([this] { return IsResultShown(); });
    // From 5000 coins the egg has taken 150 and the lost match 100, which leaves 4750.
    EXPECT_EQ(game.TextOf("LblMyCoins"), State().GetCoinsStr(4750, /*withUnit=*/true));

    // An answer without an item type is a refusal. It returns the 150, so both the open result and
    // the save must go to 4900.
    server.Push(ServerConstants::BUY_THROW_ITEM, net::Object().PutInt(ServerConstants::SENDER_INDEX, 0));
    game.Step();
    EXPECT_EQ(game.TextOf("LblMyCoins"), State().GetCoinsStr(4900, /*withUnit=*/true));
    EXPECT_EQ(State().GetCoinsFromSave(), 4900);
}

TEST_F(SideMessages, APurchaseOfMineAddsFiveItems) {
    StartMatch({});
    server.Push(ServerConstants::BUY_THROW_ITEM,
                net::Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutInt(ServerKeys::kItemType, 3));
    game.Step();
    // The item type is the index into the counts, so type 3 fills the last one.
    EXPECT_EQ(State().throwItemsCountList, (std::array{0, 0, 0, 5}));
    EXPECT_TRUE(platform::Platform::Get().messageBox.Current());
}

}  // namespace
}  // namespace hangars

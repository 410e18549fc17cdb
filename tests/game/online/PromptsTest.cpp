/*
 * Drives the prompts, cards and dialogs that lie over the board in an online match: resigning,
 * draw offers and their answers, the pause key, zooming, the loading spinner and the draw effect.
 * The tests seat the player at a scripted table, push messages as the server would, let game time
 * pass, and then compare what is shown with the requests that went out. Many checks depend on
 * elapsed seconds, so the waits within a test add up and cannot be changed one by one.
 */
#include "ScriptedGame.h"
#include "engine/Camera.h"
#include "game/match/dialogs/DialogBottomMessage.h"
#include "game/match/dialogs/DialogPlayerInfo.h"
#include "game/match/effects/DrawRequestEffect.h"
#include "platform/Platform.h"
#include "rules/ServerConstants.h"
#include "support/ActionWords.h"
#include "ui/Button.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using rules::ServerConstants;
using rules::ServerKeys;

class Prompts : public ScriptedGame {
protected:
    // The offer names seat 0 as its sender, so a test that uses it seats the player at 1.
    void ReceiveDrawOffer() {
        server.Push(ServerConstants::DRAW_REQUEST, net::Object().PutInt(ServerConstants::SENDER_INDEX, 0));
        game.Step();
    }

    // Turns in which nobody can move, up to seat 0's tenth or twelfth.
    void PassTurns(int seats, int turns) {
        // With two seats, turn 0 plays "r01N01" and turn 1 plays "r11N00". Each call starts again
        // from seat 0, so the number of turns should be a multiple of the seats, or the next call
        // would begin with the wrong seat.
        for (int turn = 0; turn < turns; ++turn)
            Play({fmt::format("r{}1N0{}", turn % seats, (turn + 1) % seats)});
    }

    DialogPlayerInfo& MyCard() { return *Panel(0).dialogPlayerInfo; }

    // The expected answer is a list of one, so comparing it with all the requests taken fails on a
    // missing or a second answer as well as on a wrong one.
    static std::vector<net::Object> Reply(bool accepts) {
        return {net::Object()
                    .PutBool(ServerKeys::kIsDrawAccepted, accepts)
                    .PutInt(ServerConstants::SENDER_INDEX, 1)};
    }
};

TEST_F(Prompts, MyCardResignsOnMyTurnAfterTenTurns) {
    // The first eight turns leave resigning locked; two more make ten and bring the turn back to
    // seat 0.
    StartMatch({});
    PassTurns(/*seats=*/2, /*turns=*/8);
    EXPECT_FALSE(MyCard().BtnResign->IsInteractable());
    PassTurns(/*seats=*/2, /*turns=*/2);
    EXPECT_TRUE(MyCard().BtnDraw->IsInteractable());

    game.Tap("SeatPanel0");
    EXPECT_EQ(game.TextOf("DialogPlayerInfo/LblID"), "ID : 10000001");
    game.Tap("BtnResign");
    game.Tap("DialogBottomMessage/BtnYes");
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::RESIGN)).GetString(ServerKeys::kActionString),
              Resignation(0, 1));
    EXPECT_FALSE(game.IsShown("DialogPlayerInfo"));

    // This roll hands the turn to seat 1, and the button locks again although the turn count is
    // still high enough.
    Play({RollRelay(0, 1, 1)});
    EXPECT_FALSE(MyCard().BtnResign->IsInteractable());
}

TEST_F(Prompts, TheBackKeyFoldsAnOpeningOrOpenCardAndDoesNothingMore) {
    StartMatch({});
    for (const bool waitsForIt : {false, true}) {
        // The first pass presses the key while the card is still opening; the second waits until
        // it is open and presses and releases within one frame.
        game.Tap("SeatPanel0");
        if (waitsForIt) game.Wait(0.5);
        waitsForIt ? game.PressWithinOneFrame(Key::Escape) : game.Press(Key::Escape);
        game.Wait(0.5);
        EXPECT_FALSE(game.IsShown("DialogPlayerInfo")) << waitsForIt;
        EXPECT_FALSE(game.IsShown("DialogPause")) << waitsForIt;
    }

    // With no card left to fold, the same key opens the pause dialog, so the checks above did not
    // pass merely because the key was dead.
    game.Press(Key::Escape);
    game.Wait(0.3);
    EXPECT_TRUE(game.IsShown("DialogPause"));
}

// The wheel stands in for a pinch as well.
TEST_F(Prompts, TheWheelZoomsTheBoardOnlyWhenNothingLiesOverIt) {
    StartMatch({});
    const Camera& camera = *game.Match().mainCamera;
    game.Scroll({320, 480}, 1);
    const float zoomed = camera.orthographicSize;
    // Shows that the wheel does work on an open board, without which the unchanged sizes below
    // would prove nothing.
    ASSERT_LT(zoomed, game.Match().camSizeX1);
    const auto turnTheWheel = [this, &camera, zoomed](std::string_view cover) {
        game.WaitFor(cover);
        for (const float notches : {10.F, -10.F}) game.Scroll({320, 480}, notches);
        EXPECT_EQ(camera.orthographicSize, zoomed) << cover;
    };

    game.Tap("SeatPanel2");
    turnTheWheel("DialogPlayerInfo");
    game.Press(Key::Escape);
    game.Wait(0.5);

    server.Send(net::MessageType::ModeratorMessage,
                net::Object().PutString(net::keys::kText, "Closing at ten"));
    turnTheWheel("DialogTopMessage");
    game.Tap("DialogTopMessage/Button1");
    game.Wait(0.5);

    // No relay answers this roll, so the wait for the server brings up the third cover.
    RollDie(3);
    turnTheWheel("DialogNetworkDelay");
}

TEST_F(Prompts, FourPlayersCannotDraw) {
    StartMatch({.seats = 4});
    PassTurns(/*seats=*/4, /*turns=*/12);
    // Twelve turns are enough to unlock resigning, so the draw button can only be off because of
    // the four seats.
    EXPECT_TRUE(MyCard().BtnResign->IsInteractable());
    EXPECT_FALSE(MyCard().BtnDraw->IsInteractable());
}

TEST_F(Prompts, EveryOfferOfADrawGetsExactlyOneAnswer) {
    StartMatch({.mySeat = 1});
    // With no turn countdown running, the long waits below are not disturbed by a turn that runs
    // out.
    MatchDriver().countDownType = CountDownType::None;

    // The question before it does not cut the offer short: the offer waits, and then has its ten seconds.
    MatchDriver().BtnResignClicked();
    game.Wait(1);
    ReceiveDrawOffer();
    // The resign question takes about five seconds and the offer ten more, besides the slides. At
    // 15.9 seconds nothing has been answered; by 16.4 the refusal has gone out by itself.
    game.Wait(14.9);
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::DRAW_REPLY)).empty());
    game.Wait(0.5);
    EXPECT_EQ(server.Take(GameCommand(ServerConstants::DRAW_REPLY)), Reply(false));
    EXPECT_FALSE(game.IsShown("DialogBottomMessage"));

    ReceiveDrawOffer();
    game.Tap("DialogBottomMessage/BtnYes");
    // Taps the place where No stands while the prompt is already on its way out. The wait of
    // eleven seconds then outlasts the offer's ten, so neither the late tap nor the time limit may
    // add a second answer.
    game.TapAt(game.PlaceOf(game.Find("DialogBottomMessage/BtnNo")));
    game.Wait(11);
    EXPECT_EQ(server.Take(GameCommand(ServerConstants::DRAW_REPLY)), Reply(true));
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::RESIGN)).empty());
}

TEST_F(Prompts, AnOfferOfADrawKeepsTheBottomUntilItsTimeIsUp) {
    StartMatch({.mySeat = 1});
    MatchDriver().countDownType = CountDownType::None;
    const auto& banners = platform::Platform::Get().overlay.banners;
    game.Wait(3);
    // The banner has to be up first, or its absence during the offer would prove nothing.
    ASSERT_EQ(banners.size(), 1U);

    ReceiveDrawOffer();
    game.Wait(1);
    // Closing the chat brings a rules tip back, and my question whether to resign comes on top.
    game.Tap("BtnChat");
    game.Wait(1);
    game.Tap("DialogChat/BtnClose");
    game.Wait(1);
    MatchDriver().BtnResignClicked();
    // Some three seconds of the offer are already gone, so these checks fall at about 4, 7 and 9.5
    // seconds, the last just inside its ten.
    for (const double seconds : {1.0, 3.0, 2.5}) {
        game.Wait(seconds);
        EXPECT_EQ(game.TextOf("DialogBottomMessage/LblMessage"), ui::Localize("draw_request"));
        EXPECT_TRUE(banners.empty());
    }
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::DRAW_REPLY)).empty());

    // Then the offer is refused, and what waited comes after it; the tip comes last.
    game.Wait(1.2);
    EXPECT_EQ(server.Take(GameCommand(ServerConstants::DRAW_REPLY)), Reply(false));
    EXPECT_EQ(game.TextOf("DialogBottomMessage/LblMessage"), ui::Localize("resign_confirm"));
    EXPECT_TRUE(banners.empty());
    game.Tap("DialogBottomMessage/BtnNo");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("DialogBottomMessage"));
    EXPECT_EQ(banners.size(), 1U);
}

// How long the question whether to resign has been up when Yes lands on it: in its last moment, and twice as
// it slides away. My turn runs out meanwhile.
class LateYesToResign : public Prompts, public testing::WithParamInterface<double> {};

TEST_P(LateYesToResign, StillEndsTheMatch) {
    StartMatch({});
    // The case is about a countdown that acts while the question is up, so it must be running on
    // the player's own roll.
    ASSERT_EQ(MatchDriver().countDownType, CountDownType::WaitingRollDice);
    MatchDriver().BtnResignClicked();
    game.WaitFor("DialogBottomMessage");
    game.Wait(GetParam());
    // Aims at the button's place at this moment, since the button may be sliding and no longer
    // wait to be tapped.
    game.TapAt(game.PlaceOf(game.Find("DialogBottomMessage/BtnYes")));
    EXPECT_EQ(WaitForRequest(GameCommand(ServerConstants::RESIGN), 2).GetString(ServerKeys::kActionString),
              Resignation(0, 1));

    game.Wait(2);  // The die that the countdown threw has settled, and its report has gone out.
    // The request alone is not the end: the result is awaited only after the server has relayed
    // the resignation back.
    Relay(Resignation(0, 1));
    game.WaitUntil([this] { return IsResultShown(); }, 3);
}

// The question stays for about five seconds: 4.95 falls just before it leaves, 5.1 and 5.2 during
// the slide.
INSTANTIATE_TEST_SUITE_P(Prompts, LateYesToResign, testing::Values(4.95, 5.1, 5.2));

TEST_F(Prompts, ARefusalHasOneButtonAndGoesByItself) {
    StartMatch({.mySeat = 1});
    server.Push(
        ServerConstants::DRAW_REPLY,
        net::Object().PutInt(ServerConstants::SENDER_INDEX, 0).PutBool(ServerKeys::kIsDrawAccepted, false));
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("BtnYes"));
    // The button that remains is BtnNo, which here carries the text for yes.
    EXPECT_EQ(game.TextOf("BtnNo"), ui::Localize("yes"));
    // Makes 5.6 seconds in all, past the time such a prompt stays, with no tap made.
    game.Wait(4.6);
    EXPECT_FALSE(game.IsShown("DialogBottomMessage"));
}

TEST_F(Prompts, APromptOfNoKnownKindIsEmptyAsksAndWaitsForItsAnswer) {
    StartMatch({.mySeat = 1});
    game.Wait(3);  // The banner is up.
    game.The<DialogBottomMessage>().ShowMessage(static_cast<BoardMessageType>(9));
    // Eleven seconds outlast both the five of a question and the ten of an offer, so a prompt that
    // is still up has no time limit.
    game.Wait(11);
    EXPECT_EQ(game.TextOf("DialogBottomMessage/LblMessage"), "");
    EXPECT_TRUE(game.IsShown("DialogBottomMessage/BtnYes"));
    EXPECT_EQ(game.TextOf("DialogBottomMessage/BtnNo"), ui::Localize("no"));

    game.Tap("DialogBottomMessage/BtnYes");
    game.Wait(1);
    EXPECT_FALSE(game.IsShown("DialogBottomMessage"));
    // Yes on such a prompt only closes it and must not be sent as the answer to a draw or a
    // resignation.
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::DRAW_REPLY)).empty());
    EXPECT_TRUE(server.Take(GameCommand(ServerConstants::RESIGN)).empty());
}

TEST_F(Prompts, TheSpinnerShowsOnlyInAWaitOfASecond) {
    StartMatch({});
    RollDie(3);
    // The checks at 0.9 and 1.1 seconds lie on either side of the one-second threshold; the
    // relayed roll then ends the wait.
    game.Wait(0.9);
    EXPECT_FALSE(game.IsShown("LoadingCircle/ImgLoading"));
    game.Wait(0.2);
    EXPECT_TRUE(game.IsShown("LoadingCircle/ImgLoading"));
    Play({RollRelay(0, 3, 1)});
    EXPECT_FALSE(game.IsShown("LoadingCircle"));
}

TEST_F(Prompts, ThePilotBowsOnceAndIsGone) {
    StartMatch({.mySeat = 1});
    Scene& scene = Scene::Get();
    const Ref<DrawRequestEffect> effect =
        scene.Instantiate(*scene.FindTemplate("DrawRequestEffect"), game.Find("Dialogs"))
            .Get<DrawRequestEffect>();
    effect->Play();
    game.Wait(1.15);
    EXPECT_EQ(effect->sprite->sprite, "kowtow0009");
    game.Screenshot();
    // By 3.75 seconds the effect has destroyed its own object, and the reference to it tests
    // false.
    game.Wait(2.6);
    EXPECT_FALSE(effect);
}

}  // namespace
}  // namespace hangars

/*
 * Opens the pause dialog in a local match, works its controls and checks that the game stops, goes
 * on and saves as it should. Pause and ChooseDie hold the shared steps; ChooseDie also leaves the
 * dialog, so the match is running when it returns. Results are read from the live match, from the
 * two kinds of save and from the events the device recorded. Several tests change the die while a
 * roll or a move is under way, since the turn must survive that.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "game/match/GameBoardController.h"
#include "game/match/dialogs/DialogPause.h"
#include "game/match/dice/DiceDragThrowController.h"
#include "game/services/GameUtil.h"
#include "game/services/LocalSaveUtil.h"
#include "game/services/PrefsUtil.h"
#include "support/Driver.h"
#include "ui/Toggle.h"

namespace hangars {
namespace {

using Save = LocalSaveUtil;

constexpr LocalSetup kTwoPeople{.red = Seat::Human, .blue = Seat::Human};
// Tall enough for TopControl, the second set of controls at the upper edge. The tests that need
// the second die or its switch start with this.
constexpr Driver::Setup kTallScreen{.width = 720, .height = 1280};

void Pause(Driver& game) {
    game.Tap("BtnPause");
    // Gives the dialog time to come in before its controls are tapped.
    game.Wait(0.2);
}

void ChooseDie(Driver& game, std::string_view button) {
    Pause(game);
    game.Tap(button);
    game.Tap("BtnContinue");
    game.Wait(0.3);
}

TEST(DialogPause, StopsAPlaneInMidAirUntilTheGameGoesOn) {
    Driver game;
    game.StartLocal(kTwoPeople, {.red = {2}});
    game.Roll(4);
    game.TapPlane(MyColour::RED, 0);
    Pause(game);

    game.Wait(5);
    // A 4 from land 2 passes 3 on the way to 6. The plane had made one step when the dialog came
    // up, and five seconds later it must still be there.
    EXPECT_EQ(game.Lands(MyColour::RED)[0], 3);

    game.Tap("BtnContinue");
    game.WaitForPerson();
    EXPECT_EQ(game.Lands(MyColour::RED)[0], 6);
}

TEST(DialogPause, AHeldBackKeyClosesItAndDoesNotOpenItAgain) {
    Driver game;
    game.StartLocal(kTwoPeople);
    Pause(game);

    // The key goes down and stays down for a second. The press may close the dialog once; neither
    // the holding nor the release may count as a new press that pauses again.
    game.Send({.type = InputEvent::Type::KeyDown, .key = Key::Escape});
    game.Wait(1);
    game.Send({.type = InputEvent::Type::KeyUp, .key = Key::Escape});

    EXPECT_FALSE(game.IsShown("DialogPause"));
    EXPECT_EQ(game.Match().status, GameStatus::Playing);
}

TEST(DialogPause, ABackKeyThatComesUpWithinOneFrameOpensItAndClosesIt) {
    Driver game;
    game.StartLocal(kTwoPeople);

    // Down and up arrive in the same frame, so the key is never seen as held between two frames.
    // The press must still count, and exactly once.
    game.PressWithinOneFrame(Key::Escape);
    game.Wait(0.3);
    ASSERT_TRUE(game.IsShown("DialogPause"));
    EXPECT_EQ(game.Match().status, GameStatus::Paused);

    game.PressWithinOneFrame(Key::Escape);
    game.Wait(0.5);
    EXPECT_FALSE(game.IsShown("DialogPause"));
    EXPECT_EQ(game.Match().status, GameStatus::Playing);
}

TEST(DialogPause, SavesAndRecordsEachChangeOnce) {
    Driver game({.setup = kTallScreen});
    game.Wait(1);
    game.StartLocal(kTwoPeople);
    ASSERT_TRUE(game.IsShown("TopControl"));
    Pause(game);
    // Drops what starting and pausing recorded, so that the list below holds only what the
    // controls cause.
    game.device.events.clear();

    for (const char* control : {"ChkShakeToRoll", "ChkEnableZoom", "ChkAutoZoomOut", "BtnSpeedFast",
                                "BtnSpeedFast", "BtnDice2D", "ChkDualDice", "BtnAudioOff"}) {
        game.Tap(control);
    }

    // Eight taps give five events. The second tap on BtnSpeedFast changes nothing, nor does
    // BtnDice2D, as that die is already in use; BtnAudioOff takes effect without an event.
    EXPECT_THAT(
        game.device.EventLines(),
        testing::ElementsAre("ShakeToRoll_Clicked can_shake=False", "Enable_Zoom_Clicked can_zoom=False",
                             "Auto_Zoom_Out_Clicked status=False", "Speed_Clicked speed=1",
                             "Dual_Dice_Clicked status=False"));
    // The fallback is true, so a tag that was never saved fails here as well.
    for (const char* tag : {"csk", "ez", "az", "edc"}) EXPECT_FALSE(Save::GetBool(tag, true)) << tag;
    EXPECT_EQ(Save::GetInt("sp", 0), 1);
    EXPECT_TRUE(PrefsUtil::GetBool("im", false));
    // Switching off the second die takes the whole upper set of controls away.
    EXPECT_FALSE(game.IsShown("TopControl"));
}

TEST(DialogPause, ItsControlsDoNothingOnceContinueIsPressed) {
    Driver game({.setup = kTallScreen});
    game.StartLocal(kTwoPeople);
    const GameBoardController& match = game.Match();
    // Gathers the live values and the saved ones, so that a change to either shows up as a
    // difference from the list taken before.
    const auto settings = [&match] {
        std::vector<int> now{match.canShake,           match.canZoom,
                             match.autoZoomOut,        match.isDice3D,
                             match.isSelfAutoRollDice, match.dialogPause->enableDualDice,
                             Save::GetInt("sp", 0),    PrefsUtil::GetBool("im", false)};
        for (const char* tag : {"csk", "ez", "az", "edc", "i3"}) now.push_back(Save::GetBool(tag, true));
        return now;
    };
    const auto before = settings();

    for (const char* control : {"ChkShakeToRoll", "ChkEnableZoom", "ChkAutoZoomOut", "ChkAutoRoll",
                                "ChkDualDice", "BtnSpeedFast", "BtnDice3D", "BtnAudioOff"}) {
        Pause(game);
        // The place is read while the dialog is open. After BtnContinue it is on its way out, and
        // the tap has to land where the control was.
        const Vec2 place = game.PlaceOf(game.Find(control));
        game.device.events.clear();
        game.Tap("BtnContinue");
        game.TapAt(place);
        game.Wait(0.5);

        EXPECT_EQ(settings(), before) << control;
        EXPECT_THAT(game.device.EventLines(), testing::IsEmpty()) << control;
        EXPECT_FALSE(game.IsShown("DialogPause"));
    }
    Pause(game);
    // The toggle must not have flipped on its own either: what it shows has to agree with the
    // match.
    EXPECT_EQ(game.Find("ChkShakeToRoll").Get<ui::Toggle>()->IsOn(), match.canShake);
}

TEST(DialogPause, TheDieCanBeChangedBackEvenAfterAShake) {
    Driver game;
    game.StartLocal(kTwoPeople);
    ChooseDie(game, "BtnDice3D");
    EXPECT_FALSE(game.IsShown("BtnDice"));
    EXPECT_TRUE(Save::GetBool("i3", false));
    // A jolt and then rest, which together make one shake while the 3D die is chosen. It must
    // leave nothing behind that blocks the 2D die afterwards.
    game.Send({.type = InputEvent::Type::Acceleration, .acceleration = {0, 0, 2}});
    game.Send({.type = InputEvent::Type::Acceleration, .acceleration = {0, 0, 1}});

    ChooseDie(game, "BtnDice2D");
    game.Roll(2);

    EXPECT_TRUE(game.Match().canClickPlane);
}

TEST(DialogPause, ADieInTheAirCannotBeTradedForAnotherRoll) {
    Driver game;
    game.StartLocal(kTwoPeople, {.red = {3}});
    ChooseDie(game, "BtnDice3D");
    // Kept from before the change, because the face of this very die is compared at the end.
    const GameObject& die = game.Find("ThrowDie");
    game.TapAt(game.PlaceOf(die));
    ChooseDie(game, "BtnDice2D");

    game.Send({.type = InputEvent::Type::Acceleration, .acceleration = {0, 0, 2}});
    game.Send({.type = InputEvent::Type::Acceleration, .acceleration = {0, 0, 1}});
    // The thrown die is still in the air and already stands for this turn. A shake must not start
    // a second roll beside it.
    EXPECT_FALSE(game.Match().isInAction) << "the 2D die is rolling as well";

    game.WaitUntil([&game] { return game.Match().canClickPlane; });
    // The number comes from the throw, although the 2D die was chosen before it landed.
    EXPECT_EQ(game.Match().rolledNumber, die.Get<Die3D>()->ReadFace());
}

TEST(DialogPause, TheSecondThrownDieComesAndGoesWithItsSwitch) {
    Driver game({.setup = kTallScreen});
    game.StartLocal(kTwoPeople);
    ChooseDie(game, "BtnDice3D");
    const auto& topDie = *game.Find("ThrowDieTop").Get<DiceDragThrowController>();

    // The switch starts on and each visit flips it, so the first round turns the second die off
    // and the next turns it on again.
    for (const bool isOn : {false, true}) {
        ChooseDie(game, "ChkDualDice");
        EXPECT_EQ(topDie.isActive, isOn);
    }
}

TEST(DialogPause, ChangingTheDieAtAnyMomentNeverStallsTheGame) {
    Driver game;
    game.StartLocal({.red = Seat::Computer, .blue = Seat::Computer});
    GameBoardController& match = game.Match();
    int rolls = 0;
    match.rollPlayed.Subscribe(match, [&rolls](const PlaneController*) { ++rolls; });

    for (int change = 0; change < 24; ++change) {
        // The wait grows from 0 to 23 x 0.13 = 2.99 seconds, so the change falls at many different
        // points of rolls and moves.
        game.Wait(0.13 * change);
        ChooseDie(game, match.isDice3D ? "BtnDice2D" : "BtnDice3D");
        // before is a copy taken now, while rolls keeps counting, so the wait ends with the first
        // roll played after the change. Computers hold both seats, so a lost turn would leave
        // nobody to move the game on.
        game.WaitUntil([&rolls, before = rolls] { return rolls > before; });
    }
}

TEST(DialogPause, TheSecondDieRollsForThePersonOpposite) {
    Driver game({.setup = kTallScreen});
    game.StartLocal({.red = Seat::Computer, .yellow = Seat::Human, .blue = Seat::Human});
    // Red is a computer and plays first; the wait ends when yellow has to act.
    game.WaitForPerson();

    game.LoadDice(2);
    game.Tap("BtnDiceTop");
    game.WaitForPerson();

    EXPECT_TRUE(game.Match().canClickPlane);
}

TEST(DialogPause, RollForMeLeavesOnlyThePlanesToTap) {
    Driver game;
    game.StartLocal(kTwoPeople);
    Pause(game);
    game.Tap("ChkAutoRoll");
    game.Tap("BtnContinue");

    game.Roll(1);

    EXPECT_TRUE(game.Match().canClickPlane);
}

TEST(DialogPause, ItsWayToTheMenuKeepsTheSaveEvenWhenASeatFinishesBehindTheGate) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .yellow = Seat::Human, .blue = Seat::Human},
                    {.red = {56, Position::kDone, Position::kDone, Position::kDone}});
    // A 1 from 56 brings red's last plane home. The pause comes 2.1 seconds after the tap, so the
    // finish is dealt with while the dialog is in the way.
    game.Roll(1);
    game.TapPlane(MyColour::RED, 0);
    game.Wait(2.1);
    Pause(game);

    game.Tap("BtnBackToMainMenu");
    game.WaitForScene(GameUtil::SCENE_MAIN_MENU);

    // Red is stored as finished and the other two are not, so the saved match can go on with the
    // right seats.
    EXPECT_EQ(Save::GetBoolArray("if"), (std::vector{true, false, false}));
    EXPECT_TRUE(Save::GetBool("hs", false));
    // Leaving from a paused match must not carry the stopped clock over into the menu.
    EXPECT_EQ(Clock::Get().timeScale, 1);
}

}  // namespace
}  // namespace hangars

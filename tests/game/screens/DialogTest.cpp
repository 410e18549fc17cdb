/*
 * Checks how dialogs open, close and take over from one another, and who gets taps and the back
 * key meanwhile. The fixture builds the real dialogs on one bare screen. Showing and hiding are
 * animated, so a test either settles the game to see the outcome or waits a moment to catch a
 * dialog halfway. A dialog counts as displaying from its show until its hide has finished, but as
 * active only while it is fully open.
 */
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/Tween.h"
#include "game/screens/Buttons.h"
#include "game/screens/DialogLoading.h"
#include "game/screens/DialogMessage2.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "scenes/common/CommonScreens.h"
#include "support/BareGame.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

class Dialogs : public ::testing::Test {
protected:
    // The message box, the spinner and the plain dialog share one background, which is why they
    // must hand it over correctly. The top box and the gate are built without it.
    Dialogs() {
        game.Launch([this](Scene& scene) {
            GameObject& screen = scene.CreateScreen("Screen");
            background = &scenes::BuildDialogBackground(screen);
            box = &scenes::BuildMessageBox(screen, *background);
            topBox = &scenes::BuildTopMessageBox(screen);
            spinner = &scenes::BuildLoadingDialog(screen, *background);
            gate = &scenes::BuildGate(screen);
            plain = &screen.CreateChild("Plain").Add<DialogBase>();
            plain->imgBackground = background;
            plain->gameObject->SetActive(false);
        });
    }

    void Ask() {
        AskWithoutWaiting();
        game.Settle();
    }

    void AskWithoutWaiting() {
        box->Show({.message = "conn_lost",
                   .buttons = {"ok", "cancel"},
                   .onFirst = [this] { answers += "ok "; },
                   .onSecond = [this] { answers += "cancel "; }});
    }

    // Whatever may be in the way.
    void TapNow(const GameObject& object) { game.TapAt(game.PlaceOf(object)); }

    static bool IsOn(const Component* component) { return component->gameObject->ActiveSelf(); }
    // Being switched on is not enough: a background that is still fading has an alpha below 1.
    bool IsDimmed() const { return background->ActiveSelf() && background->Get<DrawGroup>()->alpha == 1; }

    BareGame game;
    GameObject* background = nullptr;
    DialogMessage2* box = nullptr;
    DialogMessage2* topBox = nullptr;
    DialogLoading* spinner = nullptr;
    GUIGate* gate = nullptr;
    DialogBase* plain = nullptr;  // Without a panel of its own.
    std::string answers;
};

TEST_F(Dialogs, AQuestionIsAnsweredOnceHoweverOftenItIsTapped) {
    Ask();
    EXPECT_TRUE(box->isActive && IsDimmed());
    // With two buttons the back key chooses neither. Of the taps that follow only the first
    // counts, and its answer is held back until the box has finished hiding, so nothing has been
    // recorded yet.
    game.Press(Key::Escape);
    TapNow(*box->button2);
    TapNow(*box->button1);
    EXPECT_EQ(answers, "");
    game.Wait(0.1);
    TapNow(*box->button1);
    // Halfway through hiding: still on the screen, but no longer taking taps.
    EXPECT_TRUE(box->isDisplaying && !box->isActive);

    game.Settle();
    EXPECT_EQ(answers, "cancel ");
    EXPECT_FALSE(IsOn(box) || box->isDisplaying || background->ActiveSelf());
}

TEST_F(Dialogs, TheBackKeyPressesALoneButtonOnceTheBoxHasPoppedUp) {
    box->Show({.text = "Amy", .message = "fd_ivt_rejected", .onFirst = [this] { answers += "ok "; }});
    // The box is still popping up, so this press is lost; the same press after settling answers
    // it.
    game.Press(Key::Escape);
    game.Settle();
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(box->lblMessage->Text().starts_with("Amy"));
    // A lone button stands in the middle.
    EXPECT_EQ(box->button1->localPosition.x, 0);

    game.Press(Key::Escape);
    game.Settle();
    EXPECT_EQ(answers, "ok ");
}

TEST_F(Dialogs, AMessageShownByTheAnswerToAnotherOrJustAfterItStays) {
    // The answer shows the very box that is closing. The end of the old hide must not switch off
    // the new message.
    box->Show({.message = "conn_lost", .onFirst = [this] { box->Show({.message = "no_connection"}); }});
    game.Settle();
    TapNow(*box->button1);
    game.Settle();
    ASSERT_TRUE(IsOn(box) && box->isActive);

    TapNow(*box->button1);
    game.Settle();
    Ask();
    EXPECT_TRUE(IsOn(box) && box->isActive && IsDimmed());
}

TEST_F(Dialogs, OrdinaryDialogsReplaceOneAnotherOverOneBackground) {
    Ask();
    spinner->ShowDialog(true);
    EXPECT_FALSE(IsOn(box));
    game.Wait(0.3);  // The spinner goes round for as long as it is up.

    spinner->HideDialog(true);
    Ask();
    EXPECT_TRUE(IsDimmed());

    // The box finishes hiding after the spinner has replaced it.
    box->HideDialog(false);
    // The hide of the box is still under way here. When it ends it must leave the background
    // alone, which now belongs to the spinner.
    spinner->ShowDialog(true);
    game.Wait(0.3);
    Ask();
    EXPECT_FALSE(IsOn(spinner));
}

TEST_F(Dialogs, ThePageGetsTheBackKeyAgainOnceADialogIsSwitchedOffWithoutAHide) {
    Ask();
    game.Press(Key::Escape);
    // The open box keeps the key to itself, even though with two buttons it does nothing with it.
    EXPECT_FALSE(PageBackKeyReleased());

    box->HideMeWithoutBackground();
    game.Press(Key::Escape);
    EXPECT_TRUE(PageBackKeyReleased());
}

TEST_F(Dialogs, ATopMessageCoversTheOpenDialogAndLeavesItAsItWas) {
    Ask();
    topBox->ShowOnTop({.text = "Closing soon"});
    game.Settle();
    // This tap lands on the top box, which lies over the button, so the question below stays
    // unanswered.
    TapNow(*box->button2);
    TapNow(*topBox->button1);
    game.Settle();
    EXPECT_EQ(answers, "");
    EXPECT_TRUE(!IsOn(topBox) && IsOn(box) && IsDimmed());
}

TEST_F(Dialogs, AMessageStandsAboveTheGateAndItsBackButton) {
    gate->ShowGate(true);
    gate->ShowBackButton();
    Ask();
    // The message covers the back button, so only the tap on its own button has an effect.
    TapNow(*gate->btnBack);
    TapNow(*box->button1);
    game.Settle();
    EXPECT_EQ(answers, "ok ");
    EXPECT_TRUE(IsOn(gate));
}

TEST_F(Dialogs, OnlyAnImmediateShowCompletesWhileTheGameIsPaused) {
    Clock::Get().timeScale = 0;
    // An ordinary pop-up follows the game's time, which stands still, so it would never get as far
    // as active.
    AskWithoutWaiting();
    game.Wait(0.3);  // Longer than the pop-up takes at full speed.
    EXPECT_FALSE(box->isActive);
    // An immediate show runs on real time and completes in spite of the pause.
    spinner->ShowDialog(true);
    game.Wait(0.3);  // The spinner goes round for as long as it is up.
    EXPECT_TRUE(spinner->isActive && IsDimmed());
}

TEST_F(Dialogs, ADialogWithoutAPanelDropsAway) {
    plain->ShowDialog();
    game.Settle();
    // Without a panel there is no pop-up to complete, so the dialog is displayed but never becomes
    // active.
    EXPECT_TRUE(plain->isDisplaying && !plain->isActive);
    plain->HideDialog(false);
    game.Settle();
    EXPECT_FALSE(IsOn(plain));
    EXPECT_EQ(plain->gameObject->localPosition.y, -650);
}

TEST_F(Dialogs, APopUpThatIsCutShortLetsLaterTweensFollowThePause) {
    spinner->ShowDialog(true);
    game.Wait(0.04);
    // An immediate show changes this default for all tweens while it pops up. Whatever cuts it
    // short has to set the default back, or later tweens would run on through a pause.
    EXPECT_TRUE(Tweens::Get().defaultIgnoresTimeScale);
    spinner->HideDialog(true);
    EXPECT_FALSE(Tweens::Get().defaultIgnoresTimeScale);
    game.Settle();
    EXPECT_FALSE(spinner->isActive || background->ActiveSelf());

    spinner->ShowDialog(true);
    // Here the scene goes away in the middle of the pop-up, with no hide to restore the default.
    GameUtil::GetInstance().GoToGameBoardScene();
    game.Wait(0.1);
    EXPECT_FALSE(Tweens::Get().defaultIgnoresTimeScale);
}

TEST_F(Dialogs, TheSpinnerGoesOnFromItsLastFrame) {
    // Both rounds last equally long. A spinner that began again would stop at loading_5 twice; one
    // that goes on from there runs past its last frame and comes to loading_2.
    for (const char* frame : {"loading_5", "loading_2"}) {
        spinner->ShowDialog(true);
        game.Wait(0.56);
        spinner->HideDialog(true);
        game.Wait(0.3);
        EXPECT_EQ(spinner->imgLoading->sprite, frame);
    }
}

}  // namespace
}  // namespace hangars

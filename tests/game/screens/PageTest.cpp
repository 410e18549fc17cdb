/*
 * Drives two pages and a gate through slides in a bare scene and checks their positions, whether
 * they are on and whether they take presses. The fixture builds the scene through its launch
 * callback; a test then starts a slide, looks at it part-way after a short wait, and settles to
 * look at its end. The page and gate pointers are replaced by each launch, so a test that launches
 * again must read them afresh.
 */
#include <gtest/gtest.h>

#include "engine/sound/SilentSound.h"
#include "game/screens/GUIBase.h"
#include "game/screens/GUIGate.h"
#include "game/services/GameUtil.h"
#include "scenes/common/CommonScreens.h"
#include "support/BareGame.h"
#include "ui/Label.h"

namespace hangars {
namespace {

class Pages : public ::testing::Test {
protected:
    Pages() { Launch(); }

    void Launch() {
        game.Launch([this](Scene& scene) {
            GameObject& screen = scene.CreateScreen("Screen");
            first = &screen.CreateChild("First").Add<GUIBase>();
            first->itemsTop = &first->gameObject->CreateChild("Top");
            first->itemsBottom = &first->gameObject->CreateChild("Bottom");
            second = &screen.CreateChild("Second").Add<GUIBase>();
            // Starts off, so that IsOn(second) tells a test whether a switch has reached this page
            // yet.
            second->gameObject->SetActive(false);
            gate = &scenes::BuildGate(screen);
        });
        game.Settle();
    }

    static float X(const Component* component) { return component->gameObject->localPosition.x; }
    static bool IsOn(const Component* component) { return component->gameObject->ActiveSelf(); }

    BareGame game;
    GUIBase* first = nullptr;
    GUIBase* second = nullptr;
    GUIGate* gate = nullptr;
};

TEST_F(Pages, BothRefuseTheirButtonsDuringASlide) {
    first->SwitchPage(*second, /*isMoveToLeftSide=*/true);
    // The current page changes as the slide starts, before a single frame has run.
    EXPECT_EQ(GameUtil::GetInstance().currentGamePage.Get(), second);
    game.Wait(0.1);
    // The pages travel as a pair, 720 units apart: after 0.1 s one is at -360 and the other at
    // 360.
    EXPECT_NEAR(X(first), -360, 1);
    EXPECT_NEAR(X(second), 360, 1);
    EXPECT_FALSE(first->AcceptPress());
    EXPECT_FALSE(second->AcceptPress());

    game.Settle();
    EXPECT_FALSE(IsOn(first));
    EXPECT_EQ(X(second), 0);
    EXPECT_TRUE(second->AcceptPress());
    // Three presses were tried, but the two refused during the slide make no click, and neither
    // does SwitchPage itself.
    EXPECT_EQ(dynamic_cast<SilentSound&>(game.Use().Audio()).TimesPlayed("Audio/ButtonClick"), 1);
}

TEST_F(Pages, OfTwoQuickPressesOnlyTheFirstActs) {
    first->PressToSwitchPage(*second, true);
    // At 0.04 s the slide has not begun, as the second page is still off. The next press therefore
    // falls between an accepted press and its effect, where it has to be refused too.
    game.Wait(0.04);
    first->Press([] { ADD_FAILURE() << "The page was already on its way out."; });
    EXPECT_FALSE(IsOn(second));
    game.Settle();
    EXPECT_TRUE(IsOn(second));
}

TEST_F(Pages, APageThatIsCalledBackInMidSlideStays) {
    first->SwitchPage(*second, true);
    game.Wait(0.1);
    // Turns the slide round while the first page is about half a width out, so the earlier slide
    // must not finish later and switch that page off.
    second->SwitchPage(*first, false);
    game.Settle();
    EXPECT_TRUE(IsOn(first) && !IsOn(second) && first->AcceptPress());
    EXPECT_EQ(X(first), 0);
    EXPECT_EQ(GameUtil::GetInstance().currentGamePage.Get(), first);
}

TEST_F(Pages, APageSwitchedOnWithoutASlideIsInViewAndTakesItsButtons) {
    first->SwitchPage(*second, true);
    game.Settle();
    // The slide left this page switched off. Activating it directly, without SwitchPage, must by
    // itself bring it back to x 0 and let it take presses.
    first->gameObject->SetActive(true);
    EXPECT_EQ(X(first), 0);
    EXPECT_TRUE(first->AcceptPress());
}

TEST_F(Pages, TheBottomStripMovesDownOnlyOnATallScreen) {
    EXPECT_EQ(first->itemsBottom->localPosition.y, 0);
    // The height takes effect with the next launch, which also replaces the pointer read below.
    game.setup.height = 1280;
    Launch();
    EXPECT_NEAR(first->itemsBottom->localPosition.y, -26.67, 0.01);
}

using Gate = Pages;

TEST_F(Gate, SlidesInRunsItsDotsAndForgetsItsMessageWhenHidden) {
    gate->ShowGate(/*isImmediately=*/false);
    gate->SetMessage("Matching");
    EXPECT_EQ(X(gate), 767);
    std::string dots;
    // The text is read before each wait, so the samples fall at 0, 0.54, 1.08 and 1.62 s. The
    // slide from 767 to 0 has ended by the time the loop does.
    for (int change = 0; change < 4; ++change) {
        dots += gate->lblDoc->Text() + " ";
        game.Wait(0.54);
    }
    EXPECT_EQ(dots, "... . .. ... ");
    EXPECT_EQ(X(gate), 0);
    EXPECT_EQ(gate->lblStatus->Text(), "Matching");

    gate->HideGate(/*isImmediately=*/false);
    game.Settle();
    EXPECT_FALSE(IsOn(gate));
    gate->ShowGate(true);
    EXPECT_EQ(gate->lblStatus->Text(), "Loading");
}

TEST_F(Gate, AnImmediateShowCoversTheScreenWhateverCameBefore) {
    // With false, the hiding slide is still under way after 0.1 s, and it must not go on to move
    // or switch off the gate that is shown again.
    for (const bool wasHiddenImmediately : {true, false}) {
        gate->ShowGate(true);
        gate->HideGate(wasHiddenImmediately);
        game.Wait(0.1);
        gate->ShowGate(true);
        game.Settle();
        EXPECT_TRUE(IsOn(gate));
        EXPECT_EQ(gate->gameObject->localPosition, Vec3(0, 0, 0));
    }
}

TEST_F(Gate, TheBackKeyWorksOnlyOnceTheBackButtonHasBeenOffered) {
    // The second round proves that hiding withdraws the offer: after a new show, Escape is ignored
    // until ShowBackButton is called again.
    for (int show = 0; show < 2; ++show) {
        gate->ShowGate(true);
        game.Press(Key::Escape);
        game.Wait(0.3);
        EXPECT_TRUE(IsOn(gate));
        EXPECT_FALSE(gate->btnBack->ActiveSelf());

        gate->ShowBackButton();
        game.Press(Key::Escape);
        game.Settle();
        EXPECT_FALSE(IsOn(gate));
    }
}

}  // namespace
}  // namespace hangars

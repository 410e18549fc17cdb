/*
 * Drives the platform's message boxes, purchase sheet and video advert over a page that records
 * the taps and back presses it receives. Answers and whatever reaches the page go into one list,
 * heard, so its content and order show both what the overlay reported and what it let through. The
 * helpers wait half a second after each action for the overlay to catch up.
 */
#include <gmock/gmock.h>

#include "engine/Clock.h"
#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "platform/Platform.h"
#include "support/Driver.h"

namespace hangars::scenes {
namespace {

using platform::Platform;
using testing::ElementsAre;
using Heard = std::vector<std::string>;

// Stands for a page behind the overlay, and notes whatever input gets through to it.
class Page final : public Component {
public:
    explicit Page(Heard& heard) : heard_(heard) {}

    void OnClick() override { heard_.emplace_back("page tapped"); }

    void Update() override {
        if (Input::Get().KeyHeld(Key::Escape)) heard_.emplace_back("page went back");
    }

private:
    Heard& heard_;
};

class PlatformOverlay : public testing::Test {
protected:
    PlatformOverlay() {
        LoadScene();
        // Scaled time stands still in these tests, so the overlay has to appear and respond
        // without it.
        Clock::Get().timeScale = 0;
    }

    void LoadScene() {
        game.Load([this](Scene& scene) {
            GameObject& page = scene.CreateScreen("Screen").CreateChild("Page");
            page.Add<Collider2D>(Vec2{640, 960});
            page.Add<Page>(heard);
        });
    }

    void Ask(const std::string& title, bool cancellable) {
        Platform::Get().messageBox.Show(
            {title, "Well?", {"Yes", "No"}, cancellable, [this, title](const std::string& button) {
                 heard.push_back(title + " " + button);
             }});
        game.Wait(0.5);
    }

    void TapAt(Vec2 point) {
        game.TapAt(point);
        game.Wait(0.5);
    }

    void Tap(std::string_view name) {
        game.Tap(name);
        game.Wait(0.5);
    }

    void PressBack() {
        game.Press(Key::Escape);
        game.Wait(0.5);
    }

    // Declared before game and so destroyed after it: the page in the scene holds a reference to
    // this list.
    Heard heard;
    Driver game;
};

TEST_F(PlatformOverlay, MessagesOutliveTheSceneAndKeepTheInputUntilAnswered) {
    Ask("first", /*cancellable=*/false);
    Ask("second", /*cancellable=*/true);
    LoadScene();

    // The first box cannot be cancelled, so neither this tap nor back closes it or reaches the
    // page. The second button then answers No, the next back closes the second box without an
    // answer, and only the last tap gets through.
    TapAt({20, 20});
    PressBack();
    Tap("NativeButton2");
    PressBack();
    TapAt({20, 20});

    EXPECT_THAT(heard, ElementsAre("first No", "page tapped"));
}

TEST_F(PlatformOverlay, ThePurchaseSheetPassesOnEachAnswer) {
    const auto open = [this] {
        const auto answer = [this](bool accepted) {
            heard.emplace_back(accepted ? "bought" : "declined");
            // Closing is left to whoever takes the answer. The sheet may hold the last copy of
            // this function, so it is let go at the end, when nothing captured is needed any more.
            Platform::Get().overlay.purchaseSheet = nullptr;
        };
        Platform::Get().overlay.purchaseSheet = std::make_shared<platform::PurchaseSheet>(
            platform::PurchaseSheet{{.id = "varnholt.coin2"}, answer});
        game.Wait(0.5);
    };
    open();
    Tap("BtnConfirmPurchase");
    open();
    Tap("BtnCancelPurchase");
    open();
    PressBack();

    EXPECT_THAT(heard, ElementsAre("bought", "declined", "declined"));
}

TEST_F(PlatformOverlay, AVideoOffersItsRewardOnlyAtItsEnd) {
    Platform::Get().adverts->LoadRewarded(
        "unit", [this](std::unique_ptr<platform::FullScreenAd> video, const std::string&) {
            // The advert object goes when this callback returns, yet both functions are expected
            // to be called seconds later.
            video->onClosed = [this] { heard.emplace_back("closed"); };
            video->Show([this] { heard.emplace_back("reward"); });
        });
    game.Wait(4);
    // TapAt waits half a second as well, so there must be no way out after 4.5 seconds and one
    // after 5.5.
    TapAt({20, 20});
    EXPECT_EQ(Scene::Get().Find("BtnFinishAdvert"), nullptr);

    game.Wait(1);
    Tap("BtnFinishAdvert");
    EXPECT_THAT(heard, ElementsAre("reward", "closed"));
    EXPECT_EQ(Scene::Get().Find("AdvertFullScreen"), nullptr);
}

}  // namespace
}  // namespace hangars::scenes

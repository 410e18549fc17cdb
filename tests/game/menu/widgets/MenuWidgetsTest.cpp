/*
 * Checks three small parts of the menu: the news panel, the exit dialog and the coin counter. The
 * first two run in a signed-in game with its server and device, while the counter sits alone in a
 * bare scene and is stepped frame by frame.
 */
#include "game/menu/SignedIn.h"
#include "game/menu/dialogs/DialogExit.h"
#include "game/menu/widgets/CoinCounter.h"
#include "game/services/AdsUtil.h"
#include "ui/Label.h"

namespace hangars {
namespace {

using testing::ElementsAre;

using MenuWidgets = SignedIn;

TEST_F(MenuWidgets, TheNewsOpensByItselfAndOnlyItsWebLinksAreFollowed) {
    Tap("BtnNews");
    EXPECT_EQ(game.TextOf("LblNewsTitle"), ui::Localize("no_news"));
    Tap("PanNews/BtnClose");

    for (const std::string address : {"file:///etc/passwd", "https://example.org/news"}) {
        server.settings.info.newsId = address;
        server.settings.info.english = {"Hello", "[url=" + address + "]Read all about it right here[/url]"};
        Relaunch();
        game.WaitFor("PanNews");
        game.Settle();
        EXPECT_EQ(game.TextOf("LblNewsTitle"), "Hello");
        // The tap is offset from the label's place so that it lands on the link text. The https
        // round proves that it does; without that round, a tap that missed would look just like a
        // refused file link.
        game.TapAt(game.PlaceOf(game.Find("LblNewsContent")) - Vec2(100, 16));
        game.Press(Key::Escape);
        game.Settle();
        EXPECT_TRUE(IsOnUsableMainMenu());
    }
    EXPECT_THAT(game.device.openedUrls, ElementsAre("https://example.org/news"));
}

TEST_F(MenuWidgets, TheExitDialogMakesRoomForItsAdvertAndQuits) {
    game.device.dpi = 320;
    game.Press(Key::Escape);
    game.WaitFor("AdvertRectangle");
    EXPECT_EQ(game.The<DialogExit>().transContainer->localPosition.y, -150);
    Tap("BtnNo");
    EXPECT_FALSE(game.IsShown("AdvertRectangle"));
    EXPECT_TRUE(IsOnUsableMainMenu());

    AdsUtil::GetInstance().displayAds = false;
    game.Press(Key::Escape);
    game.Settle();
    EXPECT_FALSE(game.IsShown("AdvertRectangle"));
    game.Tap("BtnYes");
    game.WaitUntil([this] { return game.Use().HasQuit(); }, 1);
}

TEST(CoinCounter, CountsInEqualStepsAndEndsOnTheExactTotal) {
    EngineDriver game;
    game.Load([](Scene& scene) {
        GameObject& object = scene.CreateScreen("Screen").CreateChild("Coins");
        object.Add<CoinCounter>().txtCoin = &object.Add<ui::Label>();
    });
    game.The<CoinCounter>().UpdateCoins(0, 9999);
    game.The<CoinCounter>().UpdateCoins(5'000'000'000, 1010);

    std::vector<std::string> shown{""};
    for (int frame = 0; frame < 120; ++frame) {
        game.Step();
        if (game.TextOf("Coins") != shown.back()) shown.push_back(game.TextOf("Coins"));
    }
    // The first entry is the empty text, so 26 entries mean 25 steps. 1010 / 25 gives whole steps
    // of 40: the 24th shows 960, and the last one adds the remaining 50. Nothing of the earlier
    // 9,999 appears, because the second call replaced it before a frame ran.
    ASSERT_EQ(shown.size(), 26U);
    EXPECT_EQ(shown[1], "5,000,000,040");
    EXPECT_EQ(shown[24], "5,000,000,960");
    EXPECT_EQ(shown[25], "5,000,001,010");
}

}  // namespace
}  // namespace hangars

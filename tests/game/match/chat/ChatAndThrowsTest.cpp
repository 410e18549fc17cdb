/*
 * Seats two devices at one online table, lets one of them chat, throw or buy, and compares what
 * both show with what the server holds. TwoAtATable owns the server and both Drivers and finds out
 * which device plays red; ChatPanel and Throwing build on it. Actions go from one device through
 * the server to the other, so tests wait before they look. Game state is reached through
 * singletons, and Use has to pick the device before they are read. The last two tests need no
 * server and check the bubbles and the plain chat box on one device.
 */
#include <gmock/gmock.h>

#include "engine/draw/Pictures.h"
#include "engine/sound/SilentSound.h"
#include "game/entity/Player.h"
#include "game/match/chat/ChatController.h"
#include "game/match/chat/DialogChat.h"
#include "game/match/chat/DialogChatInput.h"
#include "game/match/effects/ThrowEffects.h"
#include "game/match/effects/ThrowItemController.h"
#include "game/online/GameBoardSFSController.h"
#include "game/services/GameUtil.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"
#include "ui/Label.h"
#include "ui/Localization.h"
#include "ui/Sprite.h"
#include "ui/TextList.h"

namespace hangars {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::MatchesRegex;

// Each of the two sees their own panel at the lower left and the other's at the upper right.
class TwoAtATable : public testing::Test {
protected:
    static constexpr const char* kMine = "SeatPanel0";
    static constexpr const char* kTheirs = "SeatPanel2";

    // Either device may be given red, so the pointers are put right after the match is made. Tests
    // then speak of red and blue and need not care which Driver joined first.
    void Meet() {
        MeetByQuickMatch(first, second);
        first.Settle();
        // GetInstance answers for the device in use, so first has to be selected before its colour
        // is read.
        first.Use();
        if (GameUtil::GetInstance().GetMyColour() != MyColour::RED) std::swap(red, blue);
    }

    static std::string In(const char* panel, const char* part) { return std::string(panel) + "/" + part; }

    // Declared before the Drivers because they are built with a reference to it; it is also
    // destroyed after them.
    TestServer server;
    Driver first{server};
    Driver second{server};
    Driver* red = &first;
    Driver* blue = &second;
};

class ChatPanel : public TwoAtATable {
protected:
    // Meeting in the constructor is possible because no chat test changes the server's settings
    // first.
    ChatPanel() { Meet(); }

    static void Open(Driver& game, const char* tab) {
        game.Tap("BtnChat");
        // The panel has to come to rest before one of its tabs can be tapped.
        game.Settle();
        game.Tap(tab);
    }

    static void Say(Driver& game, std::string text) {
        Open(game, "TabChat");
        game.Tap("InputChat");
        game.Type(std::move(text));
        game.Press(Key::Enter);
        game.Settle();
    }

    static std::vector<std::string> LogOf(Driver& game) {
        return game.The<DialogChat>().textList->Paragraphs();
    }
};

TEST_F(ChatPanel, AnEmotionAndASentenceShowOnBothDevicesAndCloseThePanel) {
    Open(*blue, "TabEmotions");
    blue->Tap("Emotion25");
    // Half a second is enough for the panel to close and the emotion to reach red, and short
    // enough for it still to be showing.
    blue->Wait(0.5);
    EXPECT_FALSE(blue->IsShown("DialogChat"));
    EXPECT_EQ(blue->Find(In(kMine, "ImgEmotion")).Get<ui::Sprite>()->sprite, "devil");
    EXPECT_EQ(red->Find(In(kTheirs, "ImgEmotion")).Get<ui::Sprite>()->sprite, "devil");

    // The language is a setting of the device in use. Red has to be selected first, or blue might
    // be switched instead.
    red->Use();
    ui::Localization::Get().SetLanguage("ZH-CN");
    Open(*blue, "TabSentences");
    EXPECT_EQ(blue->TextOf("Sentence2"), "Good luck!");
    blue->Tap("Sentence2");
    // Before the bubble goes by itself.
    blue->Wait(0.5);
    // Blue picked the English text and red reads it in Chinese, so each device puts the sentence
    // into its own language.
    EXPECT_EQ(red->TextOf(In(kTheirs, "LblChatMessage")), "祝你好运！");

    blue->Tap("BtnChat");
    blue->Settle();
    // No tab is tapped this time: the panel opens again on the one used last.
    EXPECT_TRUE(blue->CanTap("Sentence2"));
}

TEST_F(ChatPanel, TypedLinesAreCleanedAndKeepTheirSeatsColour) {
    // Only markup, so nothing is left once the tags are taken out. The panel closes all the same,
    // but no line reaches the other log.
    Say(*red, "[b][/b]");
    EXPECT_FALSE(red->IsShown("DialogChat"));
    EXPECT_THAT(LogOf(*blue), IsEmpty());

    // The tags have to go before the word filter runs. [b] splits the word here, and only the
    // joined text can be recognised and masked.
    Say(*blue, "[00FF00]oh fu[b]ck");
    // The typed 00FF00 is dropped in favour of the seat's colour, 2F7DE1. The sender is "me" on
    // the own device and a pilot with a number on the other.
    EXPECT_THAT(LogOf(*blue), ElementsAre("[2F7DE1][04:00]me: oh fxxk[-]"));
    EXPECT_THAT(LogOf(*red), ElementsAre(MatchesRegex(R"(\[2F7DE1\]\[04:00\]Pilot [0-9]+: oh fxxk\[-\])")));
}

TEST_F(ChatPanel, EveryEmotionAndEveryFrameOfAThrowHasAPicture) {
    for (const std::string_view name : DialogChat::emotionNames)
        EXPECT_TRUE(Pictures::Get().Has(name)) << name;
    for (int item = 0; item < rules::kThrowItemTypeCount; ++item) {
        const ThrowScript& script = ScriptOf(static_cast<ThrowItemType>(item));
        for (const ThrowScript::Frames& frames : {script.flight, script.hit}) {
            // Both ends of the range belong to the animation, hence <=. The picture names are put
            // together from the frame number, so a gap in the pictures would otherwise show only
            // during a throw.
            for (int frame = frames.first; frame <= frames.last; ++frame) {
                EXPECT_TRUE(Pictures::Get().Has(frames.Name(frame))) << frames.Name(frame);
            }
        }
    }
}

// Meet is left to each test, because some have to set the accounts and the room before anyone
// joins.
class Throwing : public TwoAtATable {
protected:
    static void TapItem(Driver& game, const char* button) {
        // The throw buttons come up with a tap on the other player's panel. If they are still up,
        // that tap is left out, so that two throws can follow each other directly.
        if (!game.IsShown(button)) game.Tap(kTheirs);
        game.Tap(button);
    }

    // Each Driver has its own sound output, so this counts what one device played. The cast relies
    // on the Driver using SilentSound.
    static int TimesHeard(Driver& game, const std::string& sound) {
        return static_cast<SilentSound&>(game.Use().Audio()).TimesPlayed("Audio/Animation/" + sound);
    }
};

TEST_F(Throwing, AnEggFliesFromPanelToPanelAndOnlyItsThrowerHearsIt) {
    Meet();
    TapItem(*blue, "BtnThrowEgg");
    blue->Wait(0.3);
    // Both devices see the same throw from their own side: it starts at blue's panel, which is
    // Anchor0 for blue and Anchor2 for red.
    EXPECT_TRUE(blue->IsShown("Anchor0/ThrownItem"));
    EXPECT_TRUE(red->IsShown("Anchor2/ThrownItem"));

    blue->Wait(2);
    // The item now hangs at the target's anchor. It is mirrored on the thrower's screen and not on
    // the other, as the two see it fly in opposite directions.
    EXPECT_EQ(blue->Find("Anchor2/ThrownItem").localScale.x, -1);
    EXPECT_EQ(red->Find("Anchor0/ThrownItem").localScale.x, 1);
    EXPECT_EQ(red->Find("ThrownItem/Frame").Get<ui::Sprite>()->sprite, "egg-020019");

    blue->Wait(2);
    EXPECT_FALSE(red->IsShown("ThrownItem"));
    EXPECT_THAT(blue->The<ThrowItemController>().throwItemList, IsEmpty());
    EXPECT_EQ(TimesHeard(*blue, "ThrowItem") + TimesHeard(*blue, "EggCrack"), 2);
    // Red saw the same animation but must have played neither of its sounds.
    EXPECT_EQ(TimesHeard(*red, "ThrowItem") + TimesHeard(*red, "EggCrack"), 0);
}

TEST_F(Throwing, AnItemThatHasRunOutIsBoughtOnceAndOnlyAboveTheRoomsMinimum) {
    server.settings.accounts = {.startingCoins = 350, .startingThrowItems = 0};
    Meet();

    TapItem(*red, "BtnThrowBomb");
    red->WaitFor("NativeMessageBox");
    EXPECT_EQ(red->TextOf("NativeMessageBox/LblMessage"), ui::Localize("buy_titem_no_coin"));
    red->Tap("NativeButton1");

    // Two taps in a row while no egg is left must lead to one purchase. A second one would take
    // the price twice.
    TapItem(*red, "BtnThrowEgg");
    TapItem(*red, "BtnThrowEgg");
    red->WaitFor("NativeMessageBox");
    EXPECT_EQ(red->TextOf("NativeMessageBox/LblMessage"), ui::Localize("buy_item_success"));
    EXPECT_FALSE(red->IsShown("ThrownItem"));
    const GameUtil& gameUtil = GameUtil::GetInstance();
    // One purchase brings five eggs, and none of them is thrown by the tap that bought them.
    EXPECT_THAT(gameUtil.throwItemsCountList, ElementsAre(5, 0, 0, 0));
    // An egg purchase costs 150: 350 - 150 = 200, on the device as well as on the server.
    EXPECT_EQ(gameUtil.GetCoinsFromSave(), 200);
    EXPECT_EQ(server.accounts.Find(gameUtil.myId)->coins, 200);
}

TEST_F(Throwing, APurchaseThatTheEndOvertakesIsSettledAsTheServerDidAndARefusalGivesThePriceBack) {
    server.settings.accounts = {.startingCoins = 200, .startingThrowItems = 0};
    // Buying must not take the balance below what the room requires. With 200 coins and a price of
    // 150 only 50 would remain, so the requirement is lifted to let the purchase start.
    server.settings.roomGroups[0].coinsRequired = 0;
    Meet();

    // The purchase goes out a second after the tap, when the server has settled on the balance before it.
    TapItem(*red, "BtnThrowEgg");
    red->The<GameBoardSFSController>().TellServerToResign();
    red->WaitFor("NativeMessageBox");
    // The lost game costs 100 first. The 100 that are left do not pay the price of 150, so the
    // server refuses.
    EXPECT_EQ(red->TextOf("NativeMessageBox/LblMessage"), ui::Localize("purchase_fail"));
    red->Tap("NativeButton1");

    for (Driver* game : {red, blue}) {
        EXPECT_EQ(game->TextOf("LblBetCommission"), "Fee: 10");
        EXPECT_EQ(game->TextOf("Seat_red/LblCoinChange"), "-100");
        game->Use();
        const GameUtil& gameUtil = GameUtil::GetInstance();
        EXPECT_EQ(gameUtil.GetCoinsFromSave(), server.accounts.Find(gameUtil.myId)->coins);
    }
    // The winner gets the loser's 100 less the fee of 10.
    EXPECT_EQ(red->TextOf("Seat_blue/LblCoinChange"), "+90");
    red->Use();
    EXPECT_EQ(GameUtil::GetInstance().me->coins, 100);
}

// The server settles first and then takes the price if what is left pays it, or refuses the purchase. From
// the moment the result comes up, it shows and keeps what the answer will leave.
TEST(PurchaseOvertakenByTheEnd, TheResultShowsAndKeepsWhatTheAnswerLeaves) {
    struct Case {
        int coins;
        std::int64_t left;
        const char* answer;
    };
    // The stake of 100 goes first, then the price of 150 if it can be paid. 400 - 100 - 150 = 150,
    // so the purchase goes through; 200 - 100 = 100 is too little, so it is refused and 100 stays.
    for (const Case& c : {Case{400, 150, "buy_item_success"}, Case{200, 100, "purchase_fail"}}) {
        TestServer server;
        server.settings.accounts = {.startingCoins = c.coins, .startingThrowItems = 0};
        server.settings.roomGroups[0].coinsRequired = 0;
        Driver buyer{server};
        Driver other{server};
        MeetByQuickMatch(buyer, other);
        buyer.Tap("SeatPanel2");
        buyer.Tap("BtnThrowEgg");
        buyer.The<GameBoardSFSController>().TellServerToResign();

        const GameUtil& state = StateOf(buyer);
        // The result is up but the answer to the purchase has not been shown. The balance must
        // already be the final one.
        buyer.WaitFor("DialogEndGame");
        EXPECT_EQ(state.GetCoinsFromSave(), c.left) << c.coins;
        EXPECT_EQ(buyer.TextOf("LblMyCoins"), state.GetCoinsStr(c.left, /*withUnit=*/true)) << c.coins;

        buyer.WaitFor("NativeMessageBox");
        EXPECT_EQ(buyer.TextOf("NativeMessageBox/LblMessage"), ui::Localize(c.answer));
        // Checked again after the answer, which must neither take the price a second time nor give
        // it back twice.
        EXPECT_EQ(state.GetCoinsFromSave(), c.left) << c.coins;
        EXPECT_EQ(server.accounts.Find(state.myId)->coins, c.left) << c.coins;
        EXPECT_EQ(buyer.TextOf("LblMyCoins"), state.GetCoinsStr(c.left, /*withUnit=*/true)) << c.coins;
    }
}

TEST(ChatController, ABubbleShownAgainOutlastsItsFirstTimer) {
    EngineDriver game;
    game.Load([](Scene& scene) {
        GameObject& screen = scene.CreateScreen("Screen");
        auto& bubbles = screen.Add<ChatController>();
        // Stands in for the scene by giving each seat its own parts. Only the first seat's bubble
        // is named "Bubble", so that a search by name cannot find another seat's.
        for (ChatController::Seat& seat : bubbles.seats) {
            const bool isFirst = &seat == &bubbles.seats[0];
            seat.emoPlayer = &screen.CreateChild("Emotion").Add<ui::Sprite>();
            seat.chatMsg = &screen.CreateChild(isFirst ? "Bubble" : "OtherBubble").Add<ui::Sprite>();
            seat.lblChatMsg = &seat.chatMsg->gameObject->Add<ui::Label>();
        }
    });
    game.The<ChatController>().ShowDefinedSentence(1, "sentence_1");
    game.Wait(3);
    // Seat number 9 has to reach the same bubble as number 1. It is shown again after 3 seconds,
    // while the first showing is still running.
    game.The<ChatController>().ShowDefinedSentence(9, "sentence_2");
    game.Wait(3);
    // Six seconds after the first showing and three after the second. One showing ends within 4.1
    // seconds, so the first timer, had it not been replaced, would have hidden the bubble by now.
    EXPECT_EQ(game.Find("Bubble").localScale.x, 1);
    game.Wait(1.1);
    EXPECT_FALSE(game.IsShown("Bubble"));
}

TEST(ChatController, TheMatchSceneHoldsSpareBubblesForFourSeatsAndAPlainChatBox) {
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human});
    game.The<EmotionChatController>().ShowEmotion(3, "love");
    game.The<ChatController>().ShowDefinedSentence(2, "sentence_10");
    game.Wait(0.5);
    EXPECT_EQ(game.Find("ChatBubbles/Seat3/EmoPlayer").Get<ui::Sprite>()->sprite, "love");
    EXPECT_EQ(game.TextOf("ChatBubbles/Seat2/ChatMsg"), ui::Localize("sentence_10"));
    game.Settle();
    EXPECT_FALSE(game.IsShown("ChatBubbles/Seat3/EmoPlayer"));
    EXPECT_FALSE(game.IsShown("ChatBubbles/Seat2/ChatMsg"));

    auto& box = game.The<DialogChatInput>();
    // The box is not opened by anything in this test's play, so it is switched on directly.
    box.gameObject->SetActive(true);
    game.Tap("DialogChatInput/InputChat");
    game.Type("[FF0000]hello");
    game.Tap("DialogChatInput/BtnSend");
    // The typed FF0000 tag is removed and the line gets the colour E5484D. Time and name vary, so
    // they are matched by pattern.
    EXPECT_THAT(box.textList->Paragraphs(),
                ElementsAre(MatchesRegex(R"(\[E5484D\]\[..:..\].*: hello\[-\])")));
}

}  // namespace
}  // namespace hangars

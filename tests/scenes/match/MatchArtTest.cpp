#include <gtest/gtest.h>

#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Pictures.h"
#include "game/match/chat/DialogChat.h"
#include "game/online/GameBoardSFSController.h"
#include "rules/board/Board.h"
#include "support/Driver.h"
#include "support/OnlineTable.h"
#include "support/TestServer.h"

namespace hangars {
namespace {

int PicturesRasterised(Driver& game) {
    game.Screenshot();
    return game.OwnDisplay().BeginFrame(Pictures::Get(), Fonts::Get()).RasterisedCount();
}

TEST(MatchArt, NothingIsRasterisedBetweenTheFirstFrameAndTheResult) {
    constexpr int kDone = Position::kDone;
    const int nearlyHome = rules::GetBoard(0).Destination(MyColour::RED) - 1;
    Driver game;
    game.StartLocal({.red = Seat::Human, .blue = Seat::Human}, {.red = {nearlyHome, kDone, kDone, kDone}});
    const int atFirst = PicturesRasterised(game);

    game.Roll(1);
    EXPECT_EQ(PicturesRasterised(game), atFirst);
    game.TapPlane(MyColour::RED, 0);
    game.WaitFor("BtnEndLocalGame");
    game.Wait(1);
    EXPECT_EQ(PicturesRasterised(game), atFirst);
}

// The board zoomed in is four times the pixels, which most matches never show. The danger zone's board is
// shown larger at rest, and has a raster of that size from the start.
TEST(MatchArt, TheBoardIsRasterisedLargerOnlyOnceThePlayerZoomsIn) {
    for (const int board : {0, rules::kDangerZoneBoard}) {
        Driver game;
        game.StartLocal({.red = Seat::Human, .blue = Seat::Human, .board = board});
        game.Wait(1);
        const int atFirst = PicturesRasterised(game);
        game.Wait(1);
        EXPECT_EQ(PicturesRasterised(game), atFirst) << board;

        const Vec2 plane = game.PlaceOf(game.Find("Plane_red"));
        game.TapAt(plane);
        game.TapAt(plane);
        game.Wait(1);
        EXPECT_EQ(PicturesRasterised(game), atFirst + 1) << board;
    }
}

// What the opponent sends: each emotion, each thrown item, its flight and its hit.
TEST(MatchArt, NothingThatPlayersSendIsRasterisedOnline) {
    TestServer server;
    Driver game(server);
    Driver other(server);
    MeetByQuickMatch(game, other);
    game.Wait(3);
    const int atFirst = PicturesRasterised(game);

    for (const std::string_view emotion : DialogChat::emotionNames) {
        other.The<GameBoardSFSController>().SendEmotion(std::string(emotion));
        game.Wait(0.1);
        game.Screenshot();
    }
    for (const char* button : {"BtnThrowEgg", "BtnThrowBomb", "BtnThrowShit", "BtnThrowTomato"}) {
        if (!other.IsShown(button)) other.Tap("SeatPanel2");
        other.Tap(button);
        for (int frame = 0; frame < 60; ++frame) {
            game.Wait(0.05);
            game.Screenshot();
        }
    }
    EXPECT_EQ(PicturesRasterised(game), atFirst);
}

}  // namespace
}  // namespace hangars

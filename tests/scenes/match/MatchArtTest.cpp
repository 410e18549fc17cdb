#include <gtest/gtest.h>

#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Pictures.h"
#include "rules/board/Board.h"
#include "support/Driver.h"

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

}  // namespace
}  // namespace hangars

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <SDL.h>
#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/draw/Pictures.h"
#include "engine/draw/SoftwareRenderer.h"
#include "engine/draw/Textures.h"

namespace hangars {
namespace {

std::string Disc(int side) {
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)"
        R"(<rect width="{0}" height="{0}" fill="#2a6"/><circle cx="{1}" cy="{1}" r="{1}" fill="#c33"/>)"
        "</svg>",
        side, side / 2);
}

int WidthOf(const Region& region) {
    int width = 0;
    SDL_QueryTexture(region.texture.get(), nullptr, nullptr, &width, nullptr);
    return width;
}

// A board that may be zoomed to twice its size, and a plane that may be too.
TEST(Textures, ALargePictureIsMadeLargerOffTheFrameOnceItIsDrawnLarger) {
    SoftwareRenderer software;
    Pictures pictures("");
    pictures.AddPainter("board", [] { return Disc(1200); });
    pictures.AddPainter("plane", [] { return Disc(400); });
    for (const char* name : {"board", "plane"}) {
        pictures.Preload(name, 1);
        pictures.PreloadWhenNeeded(name, 2);
    }
    const Picture& board = *pictures.Find("board");
    const Picture& plane = *pictures.Find("plane");

    auto textures = std::make_unique<Textures>(*software.renderer);
    textures->BeginFrame(pictures, 1);
    // The plane costs little to keep at both sizes.
    EXPECT_EQ(textures->RasterisedCount(), 3);
    EXPECT_EQ(WidthOf(textures->NearScale(plane, 2)), 800);
    EXPECT_EQ(WidthOf(textures->NearScale(board, 1)), 1200);
    EXPECT_FALSE(textures->WaitForArt());

    // Zooming in: the board at rest stands in until the larger one has reached the card. Even once it has
    // been rasterised, that takes several frames, none of which uploads much of it.
    EXPECT_EQ(WidthOf(textures->NearScale(board, 1.5F)), 1200);
    std::this_thread::sleep_for(std::chrono::seconds(1));
    int frames = 1;
    for (const auto start = std::chrono::steady_clock::now();
         std::chrono::steady_clock::now() - start < std::chrono::seconds(20); ++frames) {
        textures->BeginFrame(pictures, 1);
        if (WidthOf(textures->NearScale(board, 1.5F)) == 2400) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_GE(frames, 1 + 2400 * 2400 / (1024 * 1024));
    EXPECT_EQ(WidthOf(textures->NearScale(board, 2)), 2400);
    EXPECT_EQ(WidthOf(textures->NearScale(board, 1)), 1200);
    EXPECT_FALSE(textures->WaitForArt());
    EXPECT_EQ(textures->RasterisedCount(), 4);

    // A scene that goes while the board is being made larger drops it, and the next starts it again. A
    // screenshot waits for it whole.
    textures->Clear();
    textures->BeginFrame(pictures, 1);
    EXPECT_EQ(WidthOf(textures->NearScale(board, 1.5F)), 1200);
    textures->Clear();
    EXPECT_FALSE(textures->WaitForArt());
    textures->BeginFrame(pictures, 1);
    EXPECT_EQ(WidthOf(textures->NearScale(board, 1.5F)), 1200);
    EXPECT_TRUE(textures->WaitForArt());
    EXPECT_EQ(WidthOf(textures->NearScale(board, 1.5F)), 2400);

    // Going while one is in hand waits for no more than a band of it.
    textures->Clear();
    textures->BeginFrame(pictures, 1);
    textures->NearScale(board, 2);
    textures.reset();
}

}  // namespace
}  // namespace hangars

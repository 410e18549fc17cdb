/*
 * Adds images to a texture atlas on a software renderer and checks where they land. The first
 * atlas is told the sizes beforehand and must fit everything on one tall page, while the second is
 * told nothing and must fall back on square pages. Regions are compared by their texture and by
 * their texture coordinates, turned back into pixels.
 */
#include <memory>
#include <set>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/draw/Atlas.h"
#include "engine/draw/Image.h"
#include "engine/draw/SoftwareRenderer.h"

namespace hangars {
namespace {

int HeightOf(const Region& region) {
    int height = 0;
    SDL_QueryTexture(region.texture.get(), nullptr, nullptr, nullptr, &height);
    return height;
}

// A scene's art, more than a square page holds, as the first frame gathers it.
TEST(Atlas, ArtThatIsExpectedTogetherSharesOnePageAndKeepsItsOwnPlace) {
    constexpr int kSide = 200;
    constexpr int kImages = 40;
    const std::vector<std::array<int, 2>> sizes(kImages, {kSide, kSide});

    SoftwareRenderer software;
    Atlas atlas(*software.renderer);
    // Must come before the first Add, as the page's height is chosen from these sizes.
    atlas.Expect(sizes);
    std::vector<Region> regions;
    for (int i = 0; i < kImages; ++i) regions.push_back(atlas.Add(Image(kSide, kSide)));
    // Then the characters of its first frame.
    for (int i = 0; i < 100; ++i) regions.push_back(atlas.Add(Image(20, 26)));

    EXPECT_EQ(atlas.PageCount(), 1);
    const int height = HeightOf(regions.front());
    // Five images of 200 fit across 1024, so 40 of them need eight rows, or 1600 pixels, which is
    // more than a square page has.
    EXPECT_GT(height, 1024);
    EXPECT_LE(height, 2048);
    for (std::size_t i = 0; i < regions.size(); ++i) {
        const Region& region = regions[i];
        EXPECT_EQ(region.texture, regions.front().texture);
        EXPECT_GE(region.uvMin.x, 0);
        EXPECT_GE(region.uvMin.y, 0);
        EXPECT_LE(region.uvMax.x, 1);
        EXPECT_LE(region.uvMax.y, 1);
        // Pixels, on a page 1024 wide.
        const int width = i < kImages ? kSide : 20;
        EXPECT_NEAR((region.uvMax.x - region.uvMin.x) * 1024, width, 1e-3) << i;
        EXPECT_NEAR((region.uvMax.y - region.uvMin.y) * static_cast<float>(height), i < kImages ? kSide : 26,
                    1e-3)
            << i;
        for (std::size_t j = 0; j < i; ++j) {
            const Region& other = regions[j];
            // Two rectangles are apart if one ends before or where the other begins on at least
            // one axis, so shared edges are allowed.
            const bool apart = region.uvMax.x <= other.uvMin.x || other.uvMax.x <= region.uvMin.x ||
                               region.uvMax.y <= other.uvMin.y || other.uvMax.y <= region.uvMin.y;
            EXPECT_TRUE(apart) << i << " overlaps " << j;
        }
    }

    // Art that nothing announced goes to square pages, as before.
    Atlas unannounced(*software.renderer);
    // Holding the regions keeps their textures alive, so that a page's address in the set cannot
    // be used again for another page.
    std::vector<Region> kept;
    std::set<SDL_Texture*> pages;
    for (int i = 0; i < kImages; ++i) {
        kept.push_back(unannounced.Add(Image(kSide, kSide)));
        pages.insert(kept.back().texture.get());
        EXPECT_EQ(HeightOf(kept.back()), 1024);
    }
    // A square page holds at most 25 images of this size, so 40 need a second one.
    EXPECT_EQ(pages.size(), 2);
}

}  // namespace
}  // namespace hangars

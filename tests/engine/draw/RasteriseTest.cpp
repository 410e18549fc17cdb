#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/draw/Pictures.h"
#include "engine/draw/Rasterise.h"

namespace hangars {
namespace {

// Curves and a gradient, so that every row of the raster differs from its neighbours.
Picture Sunset(int width, int height) {
    Picture picture;
    picture.name = "sunset";
    picture.size = {static_cast<float>(width), static_cast<float>(height)};
    picture.svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
        R"svg(<defs><linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">)svg"
        R"svg(<stop offset="0" stop-color="#3FA9F5"/><stop offset="1" stop-color="#FFC53D"/></linearGradient></defs>)svg"
        R"svg(<rect width="{0}" height="{1}" fill="url(#sky)"/>)svg"
        R"svg(<circle cx="{2}" cy="{3}" r="{2}" fill="#E5484D" fill-opacity="0.7"/>)svg"
        R"svg(<path d="M0 {1} Q {2} 0 {0} {1} Z" fill="#30A46C" fill-opacity="0.5"/></svg>)svg",
        width, height, width / 2, height / 3);
    return picture;
}

// Rasterised in bands, the rows next to where two bands meet come out a few levels apart along the
// curves' edges, as their coverage is summed from another origin; anything more is a band out of place.
void ExpectAlike(const Image& bands, const Image& whole) {
    ASSERT_EQ(bands.Width(), whole.Width());
    ASSERT_EQ(bands.Height(), whole.Height());
    int differing = 0;
    int largest = 0;
    for (int y = 0; y < whole.Height(); ++y) {
        for (int x = 0; x < whole.Width(); ++x) {
            const Image::Pixel& a = bands.At(x, y);
            const Image::Pixel& b = whole.At(x, y);
            if (a == b) continue;
            ++differing;
            largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b),
                                std::abs(a.a - b.a)});
        }
    }
    EXPECT_LE(largest, 16);
    EXPECT_LT(differing, whole.Width() * whole.Height() / 5000);
}

std::vector<OffFrameRasteriser::Done> AllDone(OffFrameRasteriser& rasteriser) {
    rasteriser.WaitForAll();
    return rasteriser.TakeDone();
}

TEST(OffFrameRasteriser, PutsItsBandsTogetherAsTheWholeRasterWhateverTheirHeights) {
    // Heights that the bands do not divide, and one that takes several rounds of bands.
    for (const auto& [width, height] : {std::pair{997, 1003}, std::pair{1201, 1499}, std::pair{2003, 2001}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const Picture picture = Sunset(width, height);
        OffFrameRasteriser rasteriser;
        rasteriser.Start(picture, 2, 1);
        const auto done = AllDone(rasteriser);
        ASSERT_EQ(done.size(), 1U);
        EXPECT_EQ(done[0].picture, &picture);
        EXPECT_EQ(done[0].scale, 2);
        ExpectAlike(done[0].image, Rasterised(picture, 1));
    }
}

TEST(OffFrameRasteriser, APictureDroppedBeforeOrWhileItIsMadeIsNeverDelivered) {
    const Picture large = Sunset(3001, 2999);
    const Picture small = Sunset(101, 99);
    OffFrameRasteriser rasteriser;

    rasteriser.Start(large, 1, 1);
    rasteriser.Start(small, 1, 1);
    rasteriser.DropAll();
    EXPECT_TRUE(AllDone(rasteriser).empty());

    // Made but not yet taken.
    rasteriser.Start(small, 1, 1);
    rasteriser.WaitForAll();
    rasteriser.DropAll();
    EXPECT_TRUE(rasteriser.TakeDone().empty());

    // Once the large one is in hand: its first bands take far longer than this.
    rasteriser.Start(large, 1, 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    rasteriser.DropAll();
    EXPECT_TRUE(AllDone(rasteriser).empty());

    // What is started after a drop is made as before.
    rasteriser.Start(small, 1, 1);
    const auto done = AllDone(rasteriser);
    ASSERT_EQ(done.size(), 1U);
    EXPECT_EQ(done[0].picture, &small);
}

}  // namespace
}  // namespace hangars

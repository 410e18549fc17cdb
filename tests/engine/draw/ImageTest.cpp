#include <gtest/gtest.h>

#include "engine/draw/Image.h"
#include "engine/draw/PngChunks.h"

namespace hangars {
namespace {

TEST(Image, SurvivesAPngRoundTripButDamagedOrHugeFilesAreRefused) {
    Image image(3, 2);
    image.At(2, 1) = {10, 20, 30, 40};
    const std::string png = image.EncodePng();
    EXPECT_EQ(Image::Decode(png), image);

    for (const std::string& bytes :
         {std::string(), png.substr(0, 12), png.substr(0, 45), std::string("\xFF\xD8\xFF"),
          std::string("<svg width='9' height='9'/>"), Image(5000, 1).EncodePng()}) {
        EXPECT_FALSE(Image::Decode(bytes)) << bytes.size();
    }
}

// A file that is cut short keeps the decoder reading, so the chunks must add up before it starts.
TEST(Image, APngMustBeWholeChunkByChunk) {
    constexpr int kLargestSide = 64;
    Image image(40, 30);
    for (int x = 0; x < 40; ++x) image.At(x, x % 30) = {200, 100, 50, 255};
    const std::string png = image.EncodePng();
    constexpr std::size_t kEndChunk = 12;
    const std::string end = png.substr(png.size() - kEndChunk);
    const std::string body = png.substr(0, png.size() - kEndChunk);

    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"pixels cut short, then the end", body.substr(0, body.size() - 20) + end},
        {"the end's name in a cut-short file", body.substr(0, body.size() - 20) + "IEND"},
        {"no pixels at all", body.substr(0, 33) + end},
        {"something after the end", png + "tail"},
        {"a header of the wrong size", body.substr(0, 11) + "\x0c" + body.substr(12) + end},
    };
    EXPECT_TRUE(IsWholePng(png, kLargestSide));
    for (const auto& [what, bytes] : cases) {
        EXPECT_FALSE(IsWholePng(bytes, kLargestSide)) << what;
        EXPECT_FALSE(Image::Decode(bytes)) << what;
    }
    EXPECT_FALSE(IsWholePng(png, /*largestSide=*/39));
}

TEST(Image, ShrinkingAveragesWithoutTheColourOfClearPixels) {
    Image image(2, 1);
    image.At(0, 0) = {200, 100, 0, 254};
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Image::Pixel{200, 100, 0, 127}));
}

TEST(Image, BilinearScalingBlendsTheFourPixelsNearestEachNewCentre) {
    struct Case {
        std::vector<std::uint8_t> from;  // Grey levels, a row at a time.
        int width;
        int newWidth;
        int newHeight;
        std::vector<std::uint8_t> expected;
    };
    for (const Case& each : {
             Case{{0, 255}, 2, 4, 1, {0, 64, 191, 255}},
             Case{{0, 90, 180}, 3, 2, 1, {23, 158}},
             Case{{0, 100, 200, 255}, 2, 3, 3, {0, 50, 100, 100, 139, 178, 200, 228, 255}},
         }) {
        const int height = static_cast<int>(each.from.size()) / each.width;
        Image image(each.width, height);
        for (int i = 0; i < std::ssize(each.from); ++i) {
            const std::uint8_t grey = each.from[i];
            image.At(i % each.width, i / each.width) = {grey, grey, grey, 255};
        }
        const Image scaled = image.ResizedBilinear(each.newWidth, each.newHeight);
        std::vector<std::uint8_t> greys;
        for (int y = 0; y < scaled.Height(); ++y) {
            for (int x = 0; x < scaled.Width(); ++x) greys.push_back(scaled.At(x, y).g);
        }
        EXPECT_EQ(greys, each.expected);
    }
}

}  // namespace
}  // namespace hangars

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

}  // namespace
}  // namespace hangars

/*
 * Checks decoding, encoding, rasterising and scaling of images on small pictures whose results can
 * be worked out by hand. PNG data is cut or altered at chosen bytes to see that both the chunk
 * check and the decoder refuse it. SVG art is rasterised in bands and compared with the whole, and
 * the scaling tests compare exact pixel values.
 */
#include <algorithm>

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

    // In turn: nothing, a file cut inside its header chunk, one cut soon after it, the first bytes
    // of a JPEG, an SVG, and a valid PNG that is too wide.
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
    // The end chunk carries no data: 4 bytes of length, 4 of name and 4 of checksum.
    constexpr std::size_t kEndChunk = 12;
    const std::string end = png.substr(png.size() - kEndChunk);
    const std::string body = png.substr(0, png.size() - kEndChunk);

    // The offsets follow the PNG layout. The signature takes 8 bytes and the header chunk 25, so
    // the first 33 bytes hold no pixels. Byte 11 is the lowest byte of the header's length, which
    // is changed here from 13 to 12.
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
    // The image is 40 wide, one more than this limit allows.
    EXPECT_FALSE(IsWholePng(png, /*largestSide=*/39));
}

// Large art is rasterised in bands on several threads, and the bands must meet without a seam.
TEST(Image, SvgBandsPutTogetherMakeTheWholePicture) {
    // The viewBox starts away from zero and has the same shape as the size, 128 by 80 against 64
    // by 40, as rasterising by rows requires.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="40" viewBox="10 20 128 80">)"
        R"(<circle cx="70" cy="55" r="30" fill="#208040"/><path d="M20 90 L130 30" stroke="#F00" stroke-width="3"/>)"
        R"(</svg>)";
    for (const auto& [width, height] : {std::pair{150, 94}, std::pair{97, 61}}) {
        // Bands are counted in rows of this raster, which need not have the size asked for. The
        // joined picture is therefore resized at the end.
        const auto [rasterWidth, rasterHeight] = Image::SvgRasterSize(svg, width, height);
        Image joined(rasterWidth, rasterHeight);
        // The last band is shorter when the height is not a multiple of 7, hence the minimum
        // below.
        for (int top = 0, rows = 7; top < rasterHeight; top += rows) {
            const auto band = Image::FromSvgRows(svg, width, height, top, std::min(rows, rasterHeight - top));
            ASSERT_TRUE(band);
            for (int y = 0; y < band->Height(); ++y) {
                for (int x = 0; x < band->Width(); ++x) joined.At(x, top + y) = band->At(x, y);
            }
        }
        const Image whole = *Image::FromSvg(svg, width, height);
        const Image together = joined.Resized(width, height);
        int largest = 0;
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                // Colours weighted by their alpha: a clear pixel has none worth comparing.
                const Image::Pixel a = whole.At(x, y), b = together.At(x, y);
                const auto weighted = [](int colour, int alpha) { return colour * alpha / 255; };
                largest = std::max({largest, std::abs(weighted(a.r, a.a) - weighted(b.r, b.a)),
                                    std::abs(weighted(a.g, a.a) - weighted(b.g, b.a)), std::abs(a.a - b.a)});
            }
        }
        // The edges' smoothing may differ a little where a band starts, as a misplaced band would not.
        EXPECT_LE(largest, 32) << width;
    }
    // A root without a viewBox of the same shape is rasterised whole.
    EXPECT_FALSE(Image::FromSvgRows(R"(<svg width="64" height="40" viewBox="0 0 64 64"/>)", 64, 40, 0, 10));
    EXPECT_FALSE(Image::FromSvgRows(R"(<svg width="64" height="40"/>)", 64, 40, 0, 10));
}

TEST(Image, ShrinkingAveragesWithoutTheColourOfClearPixels) {
    Image image(2, 1);
    image.At(0, 0) = {200, 100, 0, 254};
    // The second pixel is clear, so the alpha is halved from 254 to 127. The colour stays as it
    // was, where a plain average would darken it to 100, 50, 0.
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
    // A new centre is mapped back by (i + 0.5) * old / new - 0.5 and held within the image. Going
    // from 2 to 4 pixels, the second centre falls at 0.25, and a quarter of 255 rounds to 64.
    // Going from 3 to 2, the first also falls at 0.25, which gives 22.5 and rounds to 23.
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
            // The source is grey, so one channel stands for all three.
            for (int x = 0; x < scaled.Width(); ++x) greys.push_back(scaled.At(x, y).g);
        }
        EXPECT_EQ(greys, each.expected);
    }
}

}  // namespace
}  // namespace hangars

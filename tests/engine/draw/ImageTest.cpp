#include <gtest/gtest.h>

#include "engine/draw/Image.h"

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

TEST(Image, ShrinkingAveragesWithoutTheColourOfClearPixels) {
    Image image(2, 1);
    image.At(0, 0) = {200, 100, 0, 254};
    EXPECT_EQ(image.Resized(1, 1).At(0, 0), (Image::Pixel{200, 100, 0, 127}));
}

}  // namespace
}  // namespace hangars

/*
 * Rasterises the registered board pictures and compares their pixels with the board data in the
 * rules, so that what is painted agrees with what is played. Painted turns a picture's name into
 * an image and samples it round a point, and the tests take those points from the lands of the
 * same board. Board coordinates start at the centre with y up, while pixels count from the top
 * left with y down, so each lookup adds x to half the size and takes y away from it.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "engine/draw/Pictures.h"
#include "rules/board/Board.h"
#include "scenes/board/BoardPictures.h"
#include "scenes/theme/Palette.h"

namespace hangars::scenes {
namespace {

using enum MyColour;

// A registered board picture at one pixel to the unit.
class Painted {
public:
    explicit Painted(const std::string& name) {
        Pictures pictures("");
        AddBoardPictures(pictures);
        const Picture* picture = pictures.Find(name);
        // The registry goes away with this constructor, so the raster is made here. A name that is
        // not registered leaves image_ as it was first built.
        if (picture) image_ = Image::FromSvg(picture->svg, kSize, kSize).value();
    }

    // The seat colour that covers most of a land; NONE for a pale one.
    MyColour ColourOf(const Land& land) const {
        // Has to keep the order of kColours, because the index of the winning vote picks the
        // colour from that array.
        constexpr std::array kSeatColours = {theme::kRed, theme::kYellow, theme::kBlue, theme::kGreen};
        constexpr int kSamples = 16;
        std::array<int, rules::kColourCount> votes{};
        for (int sample = 0; sample < kSamples; ++sample) {
            // Sixteen points, 22.5 degrees apart and 12 units from the land's middle. For a land
            // at (100, 50) the first is the pixel at half the size plus 112 across and half the
            // size minus 50 down.
            const Vec2 at =
                Vec2(land.x, land.y) + Rotated({12, 0}, 360.F * static_cast<float>(sample) / kSamples);
            const Image::Pixel pixel =
                image_.At(kSize / 2 + static_cast<int>(at.x), kSize / 2 - static_cast<int>(at.y));
            for (int seat = 0; seat < rules::kColourCount; ++seat) {
                const Colour wanted = kSeatColours[seat];
                // A theme colour's channels run from 0 to 1 and a pixel's from 0 to 255, so they
                // are scaled before the distance is taken.
                const Vec3 difference =
                    Vec3(pixel.r, pixel.g, pixel.b) - Vec3(wanted.r, wanted.g, wanted.b) * 255.F;
                if (Length(difference) < kTolerance) ++votes[seat];
            }
        }
        const auto most = std::max_element(votes.begin(), votes.end());
        // At least 9 of the 16 points have to agree; 8 still counts as pale.
        return *most > kSamples / 2 ? rules::kColours[most - votes.begin()] : NONE;
    }

    // How many of the points on a circle round a spot show that colour.
    int CountOnCircle(Vec2 centre, float radius, Colour wanted) const {
        int count = 0;
        for (int sample = 0; sample < kCircleSamples; ++sample) {
            // Half a step off, to miss the arms that run along the axes.
            const float degrees = 360.F * (static_cast<float>(sample) + 0.5F) / kCircleSamples;
            const Vec2 at = centre + Rotated({radius, 0}, degrees);
            const Image::Pixel pixel =
                image_.At(kSize / 2 + static_cast<int>(at.x), kSize / 2 - static_cast<int>(at.y));
            const Vec3 difference =
                Vec3(pixel.r, pixel.g, pixel.b) - Vec3(wanted.r, wanted.g, wanted.b) * 255.F;
            // Twice as strict as for a land: the distance has to stay below 50.
            if (Length(difference) < kTolerance / 2) ++count;
        }
        return count;
    }

    static constexpr int kCircleSamples = 8;

private:
    static constexpr int kSize = static_cast<int>(kBoardPictureSize);
    static constexpr float kTolerance = 100;  // Lets the darker shades count.

    Image image_{kSize, kSize};
};

TEST(BoardPictures, ShowEveryTakeOffLandAndJumpLandInItsColourAndPlace) {
    for (int number = 0; number < rules::kBoardCount; ++number) {
        SCOPED_TRACE(number);
        const rules::Board& board = rules::GetBoard(number);
        const Painted picture("_Map/map_" + std::to_string(number));

        for (const MyColour colour : rules::kColours) {
            // On a board whose lands have no colour, such as 2, only this check looks at the
            // picture.
            EXPECT_EQ(picture.ColourOf(board.lands[board.TakeOffLand(colour)]), colour);
        }
        for (const Land& land : board.lands) {
            if (land.colour == NONE) continue;
            EXPECT_EQ(picture.ColourOf(land), land.colour) << land.x << ", " << land.y;
        }
    }
}

TEST(BoardPictures, TheTwoPlayerCrossroadsLeaveOutTheOtherColours) {
    const rules::Board& board = rules::GetBoard(rules::kDangerZoneBoard);
    const Painted redAndBlue("_Map/map_16_rnb");
    const Painted yellowAndGreen("_Map/map_16_yng");

    for (const MyColour colour : rules::kColours) {
        const Land& takeOff = board.lands[board.TakeOffLand(colour)];
        const bool isRedOrBlue = colour == RED || colour == BLUE;
        // Each take-off land shows its colour in one of the two pictures and must be pale in the
        // other.
        EXPECT_EQ(redAndBlue.ColourOf(takeOff), isRedOrBlue ? colour : NONE);
        EXPECT_EQ(yellowAndGreen.ColourOf(takeOff), isRedOrBlue ? NONE : colour);
    }
}

TEST(BoardPictures, ShowTheDangerRingOnlyWhenTheZoneIsOn) {
    const rules::Board& board = rules::GetBoard(rules::kDangerZoneBoard);
    const Land& centre = board.lands[board.dangerZone->land];
    for (const std::string twoSeats : {"", "_rnb", "_yng"}) {
        for (const bool isOn : {false, true}) {
            // The seats come before the zone in a name, as in _Map/map_16_rnb_dz.
            const std::string name = "_Map/map_16" + twoSeats + (isOn ? "_dz" : "");
            SCOPED_TRACE(name);
            const Painted picture(name);
            // The gold rim of the striped ring.
            const int gold = picture.CountOnCircle({centre.x, centre.y}, 78, theme::kGold);
            // All eight points or none, so a rim that is only partly there fails in both cases.
            EXPECT_EQ(gold, isOn ? Painted::kCircleSamples : 0);
        }
    }
}

}  // namespace
}  // namespace hangars::scenes

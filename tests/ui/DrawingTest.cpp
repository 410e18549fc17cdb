/*
 * Checks drawing by setting up small scenes on a white screen and reading pixels back, or by
 * comparing how much was rasterised. At takes a new screenshot on each call, so a change to a
 * sprite or a clip shows in the next expectation.
 */
#include <gtest/gtest.h>

#include "engine/SpriteRenderer.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Pictures.h"
#include "scenes/theme/Theme.h"
#include "support/EngineDriver.h"

namespace hangars::ui {
namespace {

constexpr Image::Pixel kWhite{255, 255, 255, 255};
constexpr Image::Pixel kRed{255, 0, 0, 255};
constexpr Colour kPureRed{1, 0, 0};

// A white screen to draw on.
struct Easel : EngineDriver {
    // The next line uses screen, so Load must have run the callback by the time it returns.
    Easel() {
        Load([this](Scene& scene) { screen = &scene.CreateScreen("Screen"); });
        screen->Add<Box>().size = theme::ScreenSize();
    }

    // By design units from the centre.
    Image::Pixel At(int x, int y) {
        // Image rows count downwards, so y is subtracted: At(25, 15) reads the pixel 25 to the
        // right of the centre and 15 above it. This takes one design unit to be one pixel of the
        // frame.
        const Image frame = Screenshot();
        return frame.At(frame.Width() / 2 + x, frame.Height() / 2 - y);
    }

    // The screenshot comes first so that the scene has been drawn when the counts are read.
    // Callers compare two results: equal ones mean that the frames between them rasterised nothing
    // new.
    int RasterisedSoFar() {
        Screenshot();
        const Canvas& canvas = OwnDisplay().BeginFrame(Pictures::Get(), Fonts::Get());
        return canvas.RasterisedCount() + canvas.GlyphCount();
    }

    GameObject* screen = nullptr;
};

TEST(Drawing, FillsShowTheirShareOfAPicture) {
    Easel easel;
    auto& sprite =
        theme::Shape(*easel.screen, "Shape", {.size = {200, 200}, .colour = kPureRed, .radius = 10});
    sprite.fillAmount = 0.3F;

    struct Case {
        Sprite::Fill fill;
        bool isInverted;
        int insideX, insideY, outsideX, outsideY;
    };
    // The shape reaches from -100 to 100, so 0.3 of it is 60 units and a straight fill ends at
    // -40, or at 40 when inverted: the points lie 5 to either side. A radial fill sweeps 108
    // degrees clockwise from the top and ends 18 degrees below the right-hand axis, which at x =
    // 60 is y = -19.5. Inverted, it sweeps the other way.
    const Case cases[] = {
        {Sprite::Fill::Horizontal, false, -45, 0, -35, 0}, {Sprite::Fill::Horizontal, true, 45, 0, 35, 0},
        {Sprite::Fill::Vertical, false, 0, -45, 0, -35},   {Sprite::Fill::Radial, false, 60, -15, 60, -25},
        {Sprite::Fill::Radial, true, -60, 60, 60, 60},
    };
    for (const Case& each : cases) {
        sprite.fill = each.fill;
        sprite.invertsFill = each.isInverted;
        EXPECT_EQ(easel.At(each.insideX, each.insideY), kRed) << &each - cases;
        EXPECT_EQ(easel.At(each.outsideX, each.outsideY), kWhite) << &each - cases;
    }
}

TEST(Drawing, NineSlicedCornersKeepTheirSizeAndClipsHold) {
    Easel easel;
    GameObject& window = easel.screen->CreateChild("Window");
    auto& group = window.Add<DrawGroup>();
    theme::Shape(window, "Shape", {.size = {600, 100}, .colour = kPureRed, .radius = 20});
    // The corner's circle has its centre at (280, 30) and a radius of 20. (298, 48) is about 25
    // away from that and so outside the shape, while (278, 48) lies just past the corner on the
    // straight edge. A corner stretched with the width would reach over the second point.
    EXPECT_EQ(easel.At(298, 48), kWhite);
    EXPECT_EQ(easel.At(278, 48), kRed);

    // The clip covers x from 0 to 50 and y from 0 to 30, upwards from the window's centre.
    group.clip = Rect{0, 0, 50, 30};
    EXPECT_EQ(easel.At(25, 15), kRed);
    EXPECT_EQ(easel.At(25, -15), kWhite);
    // An empty rectangle hides everything, unlike a clip that is not set.
    group.clip = Rect{};
    EXPECT_EQ(easel.At(25, 15), kWhite);
}

TEST(Drawing, WhiteArtAndTextLeaveNoDarkRimWhenScaledAndTurned) {
    Easel easel;
    GameObject& holder = easel.screen->CreateChild("Holder");
    // An odd scale and a slant make edge pixels mix the art with the transparent pixels around it.
    // White on white should stay white, so a darker pixel means that the colour of those
    // transparent pixels leaked in.
    holder.localScale = {2.7F, 2.7F, 1};
    holder.localAngle = 20;
    theme::Sprite(holder, "Icon", {.sprite = "icons/settings"});
    // The shadow is taken off because its own colour would count as a dark rim.
    theme::Label(holder, "Text", {.literal = "Ag飛", .at = {0, 80}, .colour = theme::kWhite}).shadow.reset();

    const Image frame = easel.Screenshot();
    const auto* darkest = std::min_element(frame.Data(), frame.Data() + frame.Width() * frame.Height(),
                                           [](const auto& a, const auto& b) { return a.g < b.g; });
    // Leaves 5 steps below full white for rounding.
    EXPECT_GE(darkest->g, 250);
}

TEST(Drawing, NothingIsRasterisedAgainWhileADialogGrows) {
    Easel easel;
    const auto dialog = theme::Dialog(*easel.screen, "Dialog", {.title = "ok", .hasCloseButton = true});
    dialog.root.SetActive(true);
    dialog.root.localScale = {0.1F, 0.1F, 1};
    const int atFirst = easel.RasterisedSoFar();
    // Without this, a count stuck at 0 would pass the comparisons below.
    EXPECT_GT(atFirst, 0);

    // The first frame, at a tenth of the size, must already have made all that the full size
    // needs. Pictures or glyphs made anew for each scale would raise the count.
    for (float scale : {0.4F, 0.95F, 1.F}) {
        dialog.root.localScale = {scale, scale, 1};
        EXPECT_EQ(easel.RasterisedSoFar(), atFirst);
    }
}

TEST(Drawing, AReplacedPhotoShowsAtOnceAndOnlyInItsOwnGame) {
    Image red(1, 1);
    red.At(0, 0) = kRed;
    Easel first;
    Easel second;
    for (Easel* easel : {&first, &second}) {
        // Pictures::Get() answers for the game in use, so each game gets its own picture under the
        // same name.
        easel->Use();
        Pictures::Get().AddImage("photo", Image(1, 1));
        theme::Sprite(*easel->screen, "Photo", {.sprite = "photo", .size = {100, 100}});
        EXPECT_EQ(easel->At(0, 0), kWhite);
    }

    first.Use();
    // The name is taken already, so this replaces a picture that has been drawn, and only in the
    // first game.
    Pictures::Get().AddImage("photo", red);
    EXPECT_EQ(first.At(0, 0), kRed);
    EXPECT_EQ(second.At(0, 0), kWhite);
}

// A picture with a large opaque middle is drawn in pieces, the middle without blending, and what lies under
// that middle, such as a sky, is not drawn. What is behind its edge, or outside its clip, still shows.
TEST(Drawing, ABoardWithSeeThroughCornersShowsTheSamePixelsWhateverItsTint) {
    Easel easel;
    auto& sky = easel.screen->CreateChild("Sky").Add<Box>();
    sky.size = theme::ScreenSize();
    sky.colour = {0.2F, 0.6F, 1};
    sky.bottomColour = Colour{0.9F, 0.95F, 1};
    theme::Shape(*easel.screen, "Behind", {.at = {280, 0}, .size = {200, 200}, .colour = {1, 0, 0, 0.5F}});
    GameObject& window = easel.screen->CreateChild("Window");
    auto& group = window.Add<DrawGroup>();
    // The 100 units of the picture are drawn 560 wide, so its corners have a radius of 112 and the
    // board ends 280 from the centre. The red square behind it spans x from 180 to 380 and so
    // passes under the right edge and beyond.
    Pictures::Get().AddPainter("board", [] {
        return std::string(
            R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100" viewBox="0 0 100 100">)"
            R"(<rect width="100" height="100" rx="20" fill="#3060C0"/>)"
            R"(<circle cx="70" cy="40" r="12" fill="#F0C020"/></svg>)");
    });
    auto& board = window.CreateChild("Board").Add<SpriteRenderer>("board", Vec2(560, 560));

    for (const std::optional<Rect>& clip : {std::optional<Rect>(), std::optional(Rect{0, -400, 400, 800})}) {
        group.clip = clip;
        // A tint a hair below opaque keeps the picture whole and blended.
        board.colour = {1, 1, 1, 0.999F};
        const Image whole = easel.Screenshot();
        board.colour = {1, 1, 1};
        const Image apart = easel.Screenshot();
        // The largest difference in any colour channel of any pixel. The tint itself accounts for
        // about a quarter of a step, so the limit of 2 leaves room for rounding.
        int largest = 0;
        for (int y = 0; y < whole.Height(); ++y) {
            for (int x = 0; x < whole.Width(); ++x) {
                const Image::Pixel a = whole.At(x, y), b = apart.At(x, y);
                largest = std::max({largest, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
        }
        EXPECT_LE(largest, 2) << clip.has_value();
        const Image::Pixel blue{0x30, 0x60, 0xC0, 255};
        // (200, 100) misses the yellow circle, whose centre is at (112, 56) with a radius of 67.
        // Its mirror point on the left is blue only without the clip, which starts at x = 0.
        EXPECT_EQ(easel.At(200, 100), blue);
        EXPECT_EQ(easel.At(-200, 100) == blue, !clip);
        // Beyond the board the sky's red is about 140, and the half-transparent red square lifts
        // it to about 198. A square left out behind the board's edge would fail here.
        EXPECT_GT(easel.At(300, 0).r, 180);
    }
}

TEST(Drawing, AMissingPictureIsLoggedOnceAndNamesStayInsideTheArtFolder) {
    Easel easel;
    easel.ExpectError("../art/coin");
    // Cleared so that the count below takes in only what these two frames log.
    easel.log.clear();
    theme::Sprite(*easel.screen, "Sprite", {.sprite = "../art/coin"});
    EXPECT_EQ(easel.At(0, 0), kWhite);
    EXPECT_EQ(easel.At(0, 0), kWhite);
    EXPECT_EQ(easel.log.size(), 1);
}

}  // namespace
}  // namespace hangars::ui

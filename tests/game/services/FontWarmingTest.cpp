#include <gtest/gtest.h>

#include "engine/draw/Canvas.h"
#include "engine/draw/Display.h"
#include "engine/draw/Pictures.h"
#include "engine/draw/Utf8.h"
#include "support/Driver.h"
#include "ui/Localization.h"

namespace hangars {
namespace {

constexpr float kWarmedSize = 26;  // In design units.
constexpr int kFramesToWarmAll = 200;

Canvas& CanvasOf(Driver& game) { return game.OwnDisplay().BeginFrame(Pictures::Get(), Fonts::Get()); }

// A player who switches language finds the new characters ready, in the forms that language draws them.
TEST(FontWarming, CoversTheCharactersOfEveryLanguage) {
    Driver game;
    for (int frame = 0; frame < kFramesToWarmAll; ++frame) {
        game.Step();
        game.Screenshot();
    }
    Canvas& canvas = CanvasOf(game);
    const int warmed = canvas.GlyphCount();
    ui::Localization& localization = ui::Localization::Get();
    for (const std::string_view language : ui::Localization::kLanguages) {
        const Font font{FontWeight::Bold, ui::Localization::HanStyleOf(language)};
        for (const auto& entry : localization.Texts(language)) {
            for (const char32_t character : DecodeUtf8(entry.second)) {
                canvas.DrawGlyph(character, font, kWarmedSize * canvas.PixelsPerUnit(), {}, {});
            }
        }
    }
    EXPECT_EQ(canvas.GlyphCount(), warmed);
}

// Draws often enough to show every banner and toast.
class ShownGame : public Driver {
public:
    bool isShown = false;

protected:
    void RunFrame(double seconds) override {
        Driver::RunFrame(seconds);
        if (isShown && ++frames_ % kFramesPerPicture == 0) Screenshot();
    }

private:
    static constexpr int kFramesPerPicture = 3;
    int frames_ = 0;
};

// Letters are rasterised for each size and weight, so a match has those of its labels made with its first
// frame, at the sizes they are drawn: what shows later as well as what shows at once.
TEST(FontWarming, AMatchRasterisesNoLettersAfterItsFirstFrame) {
    for (const std::string_view language : ui::Localization::kLanguages) {
        SCOPED_TRACE(language);
        ShownGame game;
        game.frameSeconds = 0.1;
        ui::Localization::Get().SetLanguage(language);
        game.StartLocal({.red = Seat::Human, .blue = Seat::Human},
                        {.red = {55, Position::kDone, Position::kDone, Position::kDone}}, MyColour::BLUE);
        game.isShown = true;
        game.Screenshot();
        const int atStart = CanvasOf(game).GlyphCount();

        game.Roll(1);  // No plane can move.
        game.RollAndMove(1, /*plane=*/0);
        game.RollAndMove(6, /*plane=*/0);  // Bonus rolls, and then three sixes.
        game.RollAndMove(6, /*plane=*/0);
        game.Roll(6);
        game.RollAndMove(1, /*plane=*/0);  // Red wins.
        game.WaitFor("DialogEndGame");
        game.Wait(1);
        EXPECT_EQ(CanvasOf(game).GlyphCount(), atStart);
    }
}

}  // namespace
}  // namespace hangars

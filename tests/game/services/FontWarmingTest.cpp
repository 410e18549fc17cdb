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

}  // namespace
}  // namespace hangars

/*
 * Checks line breaking, shrinking, glyphs and markup with the real fonts. Layout tests measure a
 * sample text first and derive the box from it, so they do not depend on the exact widths in a
 * font.
 */
#include <gmock/gmock.h>

#include "engine/draw/Utf8.h"
#include "ui/text/TextLayout.h"

namespace hangars::ui {
namespace {

using testing::ElementsAre;

constexpr float kSize = 20;

class Text : public testing::Test {
protected:
    // A zero in the box or for maxLines sets no limit, so Lay(text) gives the natural width.
    TextLayout Lay(std::string_view text, Vec2 box = {0, 0}, int maxLines = 0) {
        return LayOut(ParseMarkup(text), {.fontSize = kSize, .box = box, .maxLines = maxLines}, fonts);
    }

    // Rebuilds each line from its glyphs. Spaces and line breaks have glyphs too, which is why the
    // expected lines end in them.
    static std::vector<std::string> Lines(const TextLayout& layout) {
        std::vector<std::string> lines(static_cast<std::size_t>(layout.lineCount));
        for (const auto& glyph : layout.glyphs) {
            lines[static_cast<std::size_t>(glyph.line)] += EncodeUtf8({&glyph.styled.character, 1});
        }
        return lines;
    }

    Fonts fonts;
};

TEST_F(Text, BreaksWhereItsLanguageAllows) {
    struct Case {
        std::string text;
        std::string widest;
        std::vector<std::string> lines;
    };
    // The Chinese cases turn on what may stand at the edge of a line: a comma may not begin one,
    // so it takes the character before it along, and an opening bracket may not end one. A number
    // such as 1,000 is kept whole.
    const Case cases[] = {
        {"roll a six to fly", "roll a six", {"roll a six ", "to fly"}},
        {"one\n\ntwo", "one two three", {"one\n", "\n", "two"}},
        {"mmmmmmm", "mmm", {"mmm", "mmm", "m"}},
        {"擲出六點即可起飛", "擲出六點即", {"擲出六點即", "可起飛"}},
        {"擲出六點，起飛", "擲出六點", {"擲出六", "點，起飛"}},
        {"請按下「開始」", "擲出六點", {"請按下", "「開始」"}},
        {"贏得1,000金幣", "擲出六點", {"贏得", "1,000金", "幣"}},
    };
    for (const Case& each : cases) {
        // One unit wider than the sample, so that rounding does not push its last character to the
        // next line.
        EXPECT_EQ(Lines(Lay(each.text, {Lay(each.widest).size.x + 1, 0})), each.lines) << each.text;
    }
}

TEST_F(Text, ShrinksToFitBeforeItIsCutShort) {
    const std::string text = "Play with a friend";
    const float width = Lay(text).size.x;
    EXPECT_EQ(Lay(text, {width, 0}, 1).fontSize, kSize);

    const TextLayout shrunk = Lay(text, {width * 0.8F, 0}, 1);
    EXPECT_THAT(Lines(shrunk), ElementsAre(text));
    EXPECT_LE(shrunk.size.x, width * 0.8F);

    // Here shrinking is not enough, and the box's height leaves room for a single line, so the end
    // gives way to an ellipsis.
    const TextLayout cut = Lay(text, {width * 0.4F, kSize});
    EXPECT_THAT(Lines(cut), ElementsAre(testing::AllOf(testing::StartsWith("Play"), testing::EndsWith("…"))));
    EXPECT_LE(cut.size.x, width * 0.4F);

    // Even a box too small for the ellipsis still shows it.
    EXPECT_THAT(Lines(Lay(text, {1, 1})), ElementsAre("…"));
}

TEST_F(Text, LatinChineseEmojiAndBrokenBytesAllHaveGlyphs) {
    // E9 opens a three-byte sequence that z cannot continue, so the broken byte becomes one
    // replacement character and z survives.
    const std::u32string text = DecodeUtf8("A飛😀\xE9z");
    ASSERT_EQ(text, U"A飛😀\uFFFDz");
    for (char32_t character : text) {
        const GlyphImage glyph = fonts.Rasterise(character, {}, kSize);
        EXPECT_FALSE(glyph.image.IsEmpty());
        EXPECT_LT(glyph.image.Width(), kSize * 1.5F);
        EXPECT_EQ(glyph.hasOwnColours, character == U'😀');
    }
    // A variation selector only changes how the character before it looks, so it must take up no
    // width.
    EXPECT_EQ(fonts.Advance(U'\uFE0F', {}), 0);
    // The same code point has a different shape in each Han style, so the style has to reach the
    // choice of glyph.
    EXPECT_NE(fonts.Rasterise(U'骨', {.hanStyle = HanStyle::Traditional}, 40).image,
              fonts.Rasterise(U'骨', {.hanStyle = HanStyle::Simplified}, 40).image);
}

TEST(Markup, ColoursNestAndLinksKeepTheirAddress) {
    const StyledText text = ParseMarkup("[FF0000]a[00ff00]b[-]c[-][-][url=https://a.example/?q=1]d[/url]e");
    std::vector<std::string> colours;
    for (const auto& each : text.characters) colours.push_back(each.colour ? ColourCode(*each.colour) : "");

    // Each [-] goes back to the colour before: c is red again once green ends. The third [-] has
    // nothing left to close and does no harm.
    EXPECT_THAT(colours, ElementsAre("FF0000", "00FF00", "FF0000", "", ""));
    // A character holds the index of its link, and the address stands once in links.
    EXPECT_EQ(text.links.at(static_cast<std::size_t>(text.characters[3].link)), "https://a.example/?q=1");
    EXPECT_EQ(text.characters[4].link, StyledCharacter::kNoLink);
}

TEST(Markup, StrippingLeavesOrdinaryBracketsAndNoCodes) {
    // Taking [b] out of the second text leaves [FF0000], a new code that has to go as well. In the
    // third, four digits, letters beyond F and an unclosed bracket are no codes and stay.
    const std::pair<std::string, std::string> cases[] = {
        {"[FF0000][12:30]me: hi[-]", "[12:30]me: hi"},
        {"[FF[b]0000]red", "red"},
        {"[] [FF00] [GG0000] [open", "[] [FF00] [GG0000] [open"},
        {"[b][/b]", ""},
    };
    for (const auto& [text, stripped] : cases) EXPECT_EQ(StripMarkup(text), stripped);
}

}  // namespace
}  // namespace hangars::ui

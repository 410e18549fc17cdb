/*
 * Breaks a text into lines, shrinks it until they fit and places the glyphs. LayOut measures once
 * in ems, so a smaller font size changes only the room and not the advances. Lines cuts the glyphs
 * into spans for each size tried, and Place multiplies by the chosen size. The spans own nothing:
 * the glyphs they point into must stay alive and unmoved until Place is done.
 */
#include "ui/text/TextLayout.h"

#include <span>

namespace hangars::ui {
namespace {

using Glyph = TextLayout::Glyph;

// The sizes tried, as shares of the size asked for.
constexpr float kShrinkSteps[] = {1, 0.94F, 0.88F, 0.82F, 0.76F, 0.7F, 0.64F};
// A box as wide as a text's own measure must hold that text, rounding errors or not.
constexpr float kSlack = 0.01F;

constexpr char32_t kEllipsis = U'…';
constexpr char32_t kFirstWideCharacter = 0x2E80;
constexpr std::u32string_view kNeverFirst = U" ，。、；：！？）》」』】〉”’…～·,.;:!?)]%";
constexpr std::u32string_view kNeverLast = U"（《「『【〈“‘([";

bool IsBlank(const Glyph& glyph) { return glyph.styled.character == U' ' || glyph.styled.character == U'\n'; }

bool MayBreakBetween(char32_t before, char32_t after) {
    // This comes before the punctuation rules, so a line may end after a space whatever follows.
    // The space is itself in kNeverFirst, so no break goes in front of one.
    if (before == U' ' && after != U' ') return true;
    if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos)
        return false;
    return before == U'-' || before >= kFirstWideCharacter || after >= kFirstWideCharacter;
}

// Advances are in ems here, kerning included.
std::vector<Glyph> Measured(const StyledText& text, Font font, Fonts& fonts) {
    std::vector<Glyph> glyphs;
    for (const StyledCharacter& styled : text.characters) {
        const Font own{styled.isBold ? FontWeight::Bold : font.weight, font.hanStyle};
        if (!glyphs.empty()) {
            // Kerning goes to the earlier glyph, whose advance then leads exactly to the next one.
            // The pair is looked up in the later glyph's weight.
            glyphs.back().advance += fonts.Kerning(glyphs.back().styled.character, styled.character, own);
        }
        glyphs.push_back({.styled = styled, .advance = fonts.Advance(styled.character, own)});
    }
    return glyphs;
}

// Blanks at the end of a line hang over its edge.
float InkWidth(std::span<const Glyph> line) {
    while (!line.empty() && IsBlank(line.back())) line = line.first(line.size() - 1);
    float width = 0;
    for (const Glyph& glyph : line) width += glyph.advance;
    return width;
}

// How many of the glyphs go on the next line: at least one.
std::size_t LineLength(std::span<const Glyph> glyphs, float room) {
    // 0 stands for no break found yet, since a break needs a glyph before it.
    std::size_t lastBreak = 0;
    float width = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const char32_t character = glyphs[i].styled.character;
        // A line break belongs to the line that it ends.
        if (character == U'\n') return i + 1;
        if (i > 0 && MayBreakBetween(glyphs[i - 1].styled.character, character)) lastBreak = i;
        width += glyphs[i].advance;
        // With glyphs of 1 em and room for 3.5, "ab cd" overflows at c and breaks at 3, after the
        // space; "abcdef" has no break and is split at 3. The test on i lets one glyph through
        // however narrow the room, without which Lines would not finish.
        if (i > 0 && width > room && !IsBlank(glyphs[i])) return lastBreak > 0 ? lastBreak : i;
    }
    return glyphs.size();
}

// The room at one font size.
struct Room {
    float ems = INFINITY;
    std::size_t lines = SIZE_MAX;
};

Room RoomAt(float fontSize, const TextStyle& style) {
    Room room;
    if (style.box.x > 0) room.ems = (style.box.x + kSlack) / fontSize;
    if (style.maxLines > 0) room.lines = static_cast<std::size_t>(style.maxLines);
    if (style.box.y > 0) {
        // At least one line is allowed, however low the box. A height of 80 at size 28 and spacing
        // 1.3 gives 80.01 / 36.4, so 2 lines; at size 19.6 it gives 3.
        const float lines = std::max(1.F, (style.box.y + kSlack) / (fontSize * style.lineSpacing));
        room.lines = std::min(room.lines, static_cast<std::size_t>(lines));
    }
    return room;
}

std::vector<std::span<const Glyph>> Lines(std::span<const Glyph> glyphs, float room) {
    std::vector<std::span<const Glyph>> lines;
    while (!glyphs.empty()) {
        lines.push_back(glyphs.first(LineLength(glyphs, room)));
        glyphs = glyphs.subspan(lines.back().size());
    }
    return lines;
}

// As much of the rest of the text as fits on one line in front of an ellipsis.
std::vector<Glyph> CutShort(std::span<const Glyph> rest, float room, float ellipsisWidth) {
    std::vector<Glyph> line;
    // The ellipsis is counted first, so that it still fits after the last glyph taken.
    float width = ellipsisWidth;
    for (const Glyph& glyph : rest) {
        width += glyph.advance;
        if (width > room || glyph.styled.character == U'\n') break;
        line.push_back(glyph);
    }
    // Added even if no glyph fits. It takes its colour, weight and link from the first glyph of
    // the rest, which must not be empty.
    line.push_back({.styled = rest.front().styled, .advance = ellipsisWidth});
    line.back().styled.character = kEllipsis;
    return line;
}

void Place(TextLayout& layout, const std::vector<std::span<const Glyph>>& lines, Align align) {
    // The widest line has to be known before any line can be aligned against it.
    for (const auto& line : lines) layout.size.x = std::max(layout.size.x, InkWidth(line) * layout.fontSize);
    for (const auto& line : lines) {
        // In a layout 100 wide, a line of 60 starts at 0, 20 or 40 for left, centre or right.
        float x = (layout.size.x - InkWidth(line) * layout.fontSize) * ShareBefore(align);
        for (const Glyph& glyph : line) {
            layout.glyphs.push_back({glyph.styled, layout.lineCount, x, glyph.advance * layout.fontSize});
            x += layout.glyphs.back().advance;
        }
        ++layout.lineCount;
    }
    layout.size.y = static_cast<float>(layout.lineCount) * layout.lineHeight;
}

}  // namespace

TextLayout LayOut(const StyledText& text, const TextStyle& style, Fonts& fonts) {
    const std::vector<Glyph> glyphs = Measured(text, style.font, fonts);
    TextLayout layout{.links = text.links};
    Room room;
    std::vector<std::span<const Glyph>> lines;
    // The first size that fits wins. If none does, the size, room and lines of the smallest remain
    // for the cut below.
    for (float share : kShrinkSteps) {
        layout.fontSize = style.fontSize * share;
        room = RoomAt(layout.fontSize, style);
        lines = Lines(glyphs, room.ems);
        if (lines.size() <= room.lines) break;
    }

    // Declared out here because lines.back() will point into it until Place has run.
    std::vector<Glyph> lastLine;
    layout.isCutShort = lines.size() > room.lines;
    if (layout.isCutShort) {
        lines.resize(room.lines);
        // Reaches from the start of the last line kept to the end of the whole text, so the cut
        // can also use glyphs that had wrapped onto later lines.
        lastLine = CutShort({lines.back().data(), glyphs.data() + glyphs.size()}, room.ems,
                            fonts.Advance(kEllipsis, style.font));
        lines.back() = lastLine;
    }
    layout.lineHeight = layout.fontSize * style.lineSpacing;
    Place(layout, lines, style.align);
    return layout;
}

}  // namespace hangars::ui

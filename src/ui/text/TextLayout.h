#pragma once

#include <string>
#include <vector>

#include "engine/draw/Fonts.h"
#include "ui/text/Markup.h"

namespace hangars::ui {

enum class Align { Left, Centre, Right };

// How much of the spare width goes to the left of a line.
constexpr float ShareBefore(Align align) {
    return align == Align::Left ? 0 : align == Align::Centre ? 0.5F : 1;
}

struct TextStyle {
    float fontSize = 28;
    Font font;
    Align align = Align::Centre;
    float lineSpacing = 1.3F;  // In ems.
    Vec2 box{0, 0};            // A side of 0 sets no limit.
    int maxLines = 0;          // Likewise.

    bool operator==(const TextStyle&) const = default;
};

// A text broken into lines. Latin breaks between words, Chinese between any two characters except against
// punctuation. A text that does not fit its box is set smaller, and as a last resort cut short with "…".
struct TextLayout {
    struct Glyph {
        StyledCharacter styled;
        int line = 0;
        float x = 0;  // From the left edge of the widest line.
        float advance = 0;
    };

    std::vector<Glyph> glyphs;  // One for each character, spaces and line breaks included.
    std::vector<std::string> links;
    float fontSize = 0;
    float lineHeight = 0;
    int lineCount = 0;
    Vec2 size{0, 0};
    bool isCutShort = false;
};

TextLayout LayOut(const StyledText& text, const TextStyle& style, Fonts& fonts);

}  // namespace hangars::ui

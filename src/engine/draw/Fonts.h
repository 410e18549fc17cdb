#pragma once

#include <memory>

#include "engine/draw/Image.h"

namespace hangars {

// Reads the system's list of installed fonts, which the first character would otherwise wait for. Any thread
// may call it, at any time.
void PrepareFontLookup();

enum class FontWeight { Regular, Bold };

// Which region's forms Chinese characters take.
enum class HanStyle { Traditional, Simplified };

struct Font {
    FontWeight weight = FontWeight::Bold;
    HanStyle hanStyle = HanStyle::Traditional;

    bool operator==(const Font&) const = default;
};

// One character as pixels: white, so that it can be tinted, unless it is an emoji.
struct GlyphImage {
    Image image;
    // From the pen's place on the baseline to the image's top left corner, y down.
    int left = 0;
    int top = 0;
    bool hasOwnColours = false;
};

// Measures and rasterises characters, each from the first typeface that has it: Latin, Chinese, emoji. Owned
// by the engine. Needs no display, and opens a typeface only when a character calls for it.
class Fonts {
public:
    static Fonts& Get();

    Fonts();
    ~Fonts();

    // Both are in ems: multiply by the font size.
    float Advance(char32_t character, Font font);
    float Kerning(char32_t left, char32_t right, Font font);

    GlyphImage Rasterise(char32_t character, Font font, float pixelSize);

private:
    struct Typefaces;
    Typefaces& Loaded();

    std::unique_ptr<Typefaces> typefaces_;
};

}  // namespace hangars

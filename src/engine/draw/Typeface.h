#pragma once

#include <memory>
#include <string>

#include <SDL_ttf.h>

#include "engine/draw/Fonts.h"

namespace hangars {

// One installed font file, found by family and style and opened on first use. Owned by Fonts. A typeface that
// is not installed has no characters.
class Typeface {
public:
    // With no family, whatever sans-serif face the system prefers.
    Typeface(std::string family, std::string style);

    bool Has(char32_t character);
    // In ems.
    float Advance(char32_t character);
    float Kerning(char32_t left, char32_t right);

    GlyphImage Rasterise(char32_t character, float pixelSize);
    // For a face made of coloured bitmaps: the whole cell, at the one size it has.
    Image Bitmap(char32_t character);

private:
    struct Closer {
        void operator()(TTF_Font* font) const;
    };

    TTF_Font* Opened();
    TTF_Font* AtSize(float pixelSize);
    int Width(const std::u32string& text);

    std::string family_;
    std::string style_;
    std::unique_ptr<TTF_Font, Closer> font_;
    bool hasTriedToOpen_ = false;
    float pixelSize_ = 0;
};

}  // namespace hangars

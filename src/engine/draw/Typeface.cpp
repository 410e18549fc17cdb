#include "engine/draw/Typeface.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <utility>
#include <vector>

#include <fontconfig/fontconfig.h>

#include "engine/draw/Surface.h"
#include "engine/draw/Utf8.h"

namespace hangars {
namespace {

// The library gives whole pixels, so measuring happens at a size where a pixel does not matter.
constexpr float kMeasuringSize = 1000;
// It also takes whole points; at this resolution a point is a quarter of a pixel.
constexpr int kDotsPerInch = 18;
constexpr float kPointsPerPixel = 72.0F / kDotsPerInch;

constexpr SDL_Color kWhite{255, 255, 255, 255};

using Pattern = std::unique_ptr<FcPattern, Destroyer<FcPatternDestroy>>;

// Games on several threads share the library, in which only one may open or close a font at a time.
std::mutex libraryMutex;

struct FontFile {
    std::string path;
    int index = 0;
};

FontFile FileOf(const FcPattern* font) {
    FcChar8* path = nullptr;
    FontFile file;
    if (!font || FcPatternGetString(font, FC_FILE, 0, &path) != FcResultMatch) return file;
    file.path = reinterpret_cast<const char*>(path);
    FcPatternGetInteger(font, FC_INDEX, 0, &file.index);
    return file;
}

// Reading the configuration and the list of installed fonts takes a while, so it is done once for the
// process.
FcConfig& SharedConfig() {
    static const std::unique_ptr<FcConfig, Destroyer<FcConfigDestroy>> config(FcInitLoadConfigAndFonts());
    return *config;
}

FontFile Locate(const std::string& family, const std::string& style) {
    FcConfig* config = &SharedConfig();
    const std::string name = (family.empty() ? "sans" : family) + ":style=" + style;
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())));
    if (family.empty()) {
        FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result = FcResultNoMatch;
        return FileOf(Pattern(FcFontMatch(config, wanted.get(), &result)).get());
    }
    const std::unique_ptr<FcObjectSet, Destroyer<FcObjectSetDestroy>> fields(
        FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const std::unique_ptr<FcFontSet, Destroyer<FcFontSetDestroy>> fonts(
        FcFontList(config, wanted.get(), fields.get()));
    return FileOf(fonts && fonts->nfont > 0 ? fonts->fonts[0] : nullptr);
}

// Cuts the empty rows and columns off a white glyph.
GlyphImage Trimmed(const Image& cell, int penX, int baseline) {
    int left = cell.Width(), top = cell.Height(), right = 0, bottom = 0;
    for (int y = 0; y < cell.Height(); ++y) {
        for (int x = 0; x < cell.Width(); ++x) {
            if (cell.At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    if (right == 0) return {};
    return {cell.Cropped(left, top, right - left, bottom - top), left - penX, top - baseline};
}

}  // namespace

void PrepareFontLookup() { SharedConfig(); }

// The library counts its users: each open font is one.
void Typeface::Closer::operator()(TTF_Font* font) const {
    const std::lock_guard lock(libraryMutex);
    TTF_CloseFont(font);
    TTF_Quit();
}

Typeface::Typeface(std::string family, std::string style)
    : family_(std::move(family)), style_(std::move(style)) {}

bool Typeface::Has(char32_t character) { return Opened() && TTF_GlyphIsProvided32(font_.get(), character); }

float Typeface::Advance(char32_t character) {
    int advance = 0;
    TTF_GlyphMetrics32(AtSize(kMeasuringSize), character, nullptr, nullptr, nullptr, nullptr, &advance);
    return static_cast<float>(advance) / kMeasuringSize;
}

// Kerning shows only in the width of shaped text. The bars keep overhanging ink out of the measure.
float Typeface::Kerning(char32_t left, char32_t right) {
    const int together = Width({U'|', left, right, U'|'}) + Width(U"||");
    const int apart = Width({U'|', left, U'|'}) + Width({U'|', right, U'|'});
    return static_cast<float>(together - apart) / kMeasuringSize;
}

GlyphImage Typeface::Rasterise(char32_t character, float pixelSize) {
    TTF_Font* font = AtSize(pixelSize);
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(font, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    const Image cell = ToImage(Surface(TTF_RenderGlyph32_Blended(font, character, kWhite)));
    // The cell grows to the left and upwards when the ink sticks out.
    return Trimmed(cell, std::max(0, -inkLeft), std::max(TTF_FontAscent(font), inkTop));
}

Image Typeface::Bitmap(char32_t character) {
    return ToImage(Surface(TTF_RenderGlyph32_Blended(Opened(), character, kWhite)));
}

TTF_Font* Typeface::Opened() {
    if (std::exchange(hasTriedToOpen_, true)) return font_.get();
    const FontFile file = Locate(family_, style_);
    const std::lock_guard lock(libraryMutex);
    if (file.path.empty() || TTF_Init() != 0) return nullptr;
    font_.reset(TTF_OpenFontIndex(file.path.c_str(), /*ptsize=*/1, file.index));
    if (font_) {
        TTF_SetFontHinting(font_.get(), TTF_HINTING_NONE);
    } else {
        TTF_Quit();
    }
    return font_.get();
}

TTF_Font* Typeface::AtSize(float pixelSize) {
    if (std::exchange(pixelSize_, pixelSize) != pixelSize) {
        const int points = std::max(1, static_cast<int>(std::lround(pixelSize * kPointsPerPixel)));
        TTF_SetFontSizeDPI(Opened(), points, kDotsPerInch, kDotsPerInch);
    }
    return font_.get();
}

int Typeface::Width(const std::u32string& text) {
    int width = 0;
    TTF_SizeUTF8(AtSize(kMeasuringSize), EncodeUtf8(text).c_str(), &width, nullptr);
    return width;
}

}  // namespace hangars

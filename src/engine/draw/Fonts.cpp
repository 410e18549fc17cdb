/*
 * Chooses a typeface for each character and font, and remembers the choice so that measuring and
 * rasterising agree on it. Advance, Kerning and Rasterise all go through Loaded, which creates the
 * typefaces on first use, and then Choose. Choices and kernings are kept as long as the object
 * lives, while rasterised images are not kept here. The tables are filled without a lock, so one
 * object must not serve two threads at once.
 */
#include "engine/draw/Fonts.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <unordered_map>

#include "engine/Service.h"
#include "engine/draw/Typeface.h"
#include "engine/draw/Utf8.h"

namespace hangars {
namespace {

// An emoji's cell, in ems.
constexpr float kEmojiWidth = 1.2F;
constexpr float kEmojiAboveBaseline = 0.92F;

// Only Latin letters are kerned.
constexpr char32_t kLastKerned = 0x17F;

// True for U+1F000 to U+1FFFF, U+2300 to U+23FF and U+2600 to U+2BFF. Box drawing at U+2500 is
// left out, and so are digits, which emoji typefaces often contain too.
bool PrefersEmoji(char32_t character) {
    return character >= 0x1F000
               ? character < 0x20000
               : character >= 0x2300 && character < 0x2C00 && (character < 0x2400 || character >= 0x2600);
}

// The style takes bit 0, the weight bit 1, the second character the bits from 2 and the first
// those from 32. "AV" in the default bold, traditional font gives 0x410000015A. A third weight or
// style would need another bit.
std::uint64_t Key(char32_t first, char32_t second, Font font) {
    return std::uint64_t{first} << 32 | std::uint64_t{second} << 2 | static_cast<unsigned>(font.weight) << 1 |
           static_cast<unsigned>(font.hanStyle);
}

GlyphImage ScaledEmoji(const Image& cell, float pixelSize) {
    if (cell.IsEmpty()) return {};
    // At 20 pixels a cell of 136 by 128 becomes 24 by 22, with its top 18 above the baseline. The
    // width matches the advance that Choose gives emoji.
    const int width = std::max(1, static_cast<int>(std::lround(kEmojiWidth * pixelSize)));
    return {.image = cell.Resized(width, std::max(1, width * cell.Height() / cell.Width())),
            .top = -static_cast<int>(std::lround(kEmojiAboveBaseline * pixelSize)),
            .hasOwnColours = true};
}

}  // namespace

struct Fonts::Typefaces {
    // A character as it is drawn: by which typeface, if any, and as itself or as a replacement.
    struct Choice {
        Typeface* typeface = nullptr;
        char32_t character = 0;
        float advance = 0;
    };

    // Each pair is indexed by FontWeight.
    using Weights = std::array<Typeface, 2>;
    Weights latin{{{"Quicksand Medium", "Regular"}, {"Quicksand", "Bold"}}};
    Weights traditional{{{"Noto Sans CJK HK", "Regular"}, {"Noto Sans CJK HK", "Bold"}}};
    Weights simplified{{{"Noto Sans CJK SC", "Regular"}, {"Noto Sans CJK SC", "Bold"}}};
    Weights system{{{"", "Regular"}, {"", "Bold"}}};
    Typeface emoji{"Noto Color Emoji", "Regular"};

    // Choices point at the typefaces above, so this struct must not be moved. Growing the map
    // leaves references to its entries valid, which Choose relies on.
    std::unordered_map<std::uint64_t, Choice> choices;
    std::unordered_map<std::uint64_t, float> kernings;

    const Choice& Choose(char32_t character, Font font) {
        const auto [entry, isNew] = choices.try_emplace(Key(character, 0, font));
        Choice& choice = entry->second;
        // An invisible character keeps the empty choice: no typeface and no advance. A character
        // that nothing can draw is remembered in the same way, and not searched for again.
        if (!isNew || IsInvisible(character)) return choice;

        for (char32_t candidate : {character, kReplacementCharacter, U'?'}) {
            if (Typeface* typeface = FirstWith(candidate, font)) {
                choice = {typeface, candidate,
                          typeface == &emoji ? kEmojiWidth : typeface->Advance(candidate)};
                break;
            }
        }
        return choice;
    }

    Typeface* FirstWith(char32_t character, Font font) {
        if (PrefersEmoji(character) && emoji.Has(character)) return &emoji;
        const auto weight = static_cast<std::size_t>(font.weight);
        Weights& han = font.hanStyle == HanStyle::Simplified ? simplified : traditional;
        // The order matters: a character that both Latin and Chinese typefaces have comes from the
        // Latin one.
        for (Typeface* typeface : {&latin[weight], &han[weight], &emoji, &system[weight]}) {
            if (typeface->Has(character)) return typeface;
        }
        return nullptr;
    }
};

Fonts& Fonts::Get() { return Service<Fonts>(); }

Fonts::Fonts() = default;
Fonts::~Fonts() = default;

float Fonts::Advance(char32_t character, Font font) { return Loaded().Choose(character, font).advance; }

float Fonts::Kerning(char32_t left, char32_t right, Font font) {
    // The pairs that the typeface would join into a ligature are drawn as two letters here.
    if (left > kLastKerned || right > kLastKerned || left == U'f') return 0;
    Typefaces& typefaces = Loaded();
    const auto [entry, isNew] = typefaces.kernings.try_emplace(Key(left, right, font), 0.0F);
    if (isNew) {
        Typeface* typeface = typefaces.Choose(left, font).typeface;
        // Kerning is defined within one typeface, so a pair from two different ones stays at 0.
        if (typeface && typeface == typefaces.Choose(right, font).typeface) {
            entry->second = typeface->Kerning(left, right);
        }
    }
    return entry->second;
}

GlyphImage Fonts::Rasterise(char32_t character, Font font, float pixelSize) {
    const Typefaces::Choice& choice = Loaded().Choose(character, font);
    if (!choice.typeface) return {};
    // Loaded has filled `typefaces_` by now. Emoji come as ready bitmaps and are resized, while
    // other characters are rasterised at the size asked for.
    if (choice.typeface == &typefaces_->emoji) {
        return ScaledEmoji(choice.typeface->Bitmap(choice.character), pixelSize);
    }
    return choice.typeface->Rasterise(choice.character, pixelSize);
}

Fonts::Typefaces& Fonts::Loaded() {
    if (!typefaces_) typefaces_ = std::make_unique<Typefaces>();
    return *typefaces_;
}

}  // namespace hangars

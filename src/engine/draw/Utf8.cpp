/*
 * Converts between UTF-8 bytes and 32-bit characters through utf8proc, and picks out characters
 * that draw nothing.
 */
#include "engine/draw/Utf8.h"

#include <array>

#include <utf8proc.h>

namespace hangars {

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                             static_cast<utf8proc_ssize_t>(text.size()), &character);
        // A failed read yields a length of zero or less; taking one byte then keeps the loop
        // moving. The bytes 41 FF 42 become 'A', the replacement character and 'B'.
        characters += length > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
        text.remove_prefix(length > 0 ? static_cast<std::size_t>(length) : 1);
    }
    return characters;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (char32_t character : text) {
        std::array<utf8proc_uint8_t, 4> buffer{};
        const auto length = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), buffer.data());
        // A value above 0x10FFFF encodes to length 0, so it adds nothing.
        bytes.append(buffer.begin(), buffer.begin() + length);
    }
    return bytes;
}

bool IsInvisible(char32_t character) {
    const utf8proc_category_t category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // Unicode files these under marks and modifier symbols, so the category test below would miss
    // them.
    const bool isVariationSelector = character >= 0xFE00 && character <= 0xFE0F;
    const bool isSkinTone = character >= 0x1F3FB && character <= 0x1F3FF;
    return category == UTF8PROC_CATEGORY_CC || category == UTF8PROC_CATEGORY_CF || isVariationSelector ||
           isSkinTone;
}

}  // namespace hangars

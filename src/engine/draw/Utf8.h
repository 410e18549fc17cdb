#pragma once

#include <string>
#include <string_view>

namespace hangars {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each byte that is not part of a valid sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// Controls, joiners, variation selectors and skin tones: they take no room and draw nothing.
bool IsInvisible(char32_t character);

}  // namespace hangars

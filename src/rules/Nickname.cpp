#include "rules/Nickname.h"

#include <algorithm>
#include <array>
#include <string>

#include <utf8proc.h>

#include "rules/ServerConstants.h"

namespace hangars::rules {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastSingleUnit = 0xFFFF;
constexpr char32_t kNextLine = 0x85;

constexpr std::array kAllowedCategories = {
    UTF8PROC_CATEGORY_LU, UTF8PROC_CATEGORY_LL, UTF8PROC_CATEGORY_LT, UTF8PROC_CATEGORY_LM,
    UTF8PROC_CATEGORY_LO, UTF8PROC_CATEGORY_MN, UTF8PROC_CATEGORY_MC, UTF8PROC_CATEGORY_ND,
    UTF8PROC_CATEGORY_PC, UTF8PROC_CATEGORY_ZS, UTF8PROC_CATEGORY_ZL, UTF8PROC_CATEGORY_ZP,
};

// A byte that is not UTF-8 becomes the replacement character, which no nickname may hold.
std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                           static_cast<utf8proc_ssize_t>(text.size()), &character);
        characters += size > 0 ? static_cast<char32_t>(character) : kReplacementCharacter;
        text.remove_prefix(size > 0 ? size : 1);
    }
    return characters;
}

bool IsAllowed(char32_t character) {
    if ((character >= '\t' && character <= '\r') || character == kNextLine) return true;
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    return std::ranges::find(kAllowedCategories, category) != kAllowedCategories.end();
}

}  // namespace

bool HasInvalidNicknameChar(std::string_view name) {
    return name.starts_with(' ') || name.ends_with(' ') || !std::ranges::all_of(Decode(name), IsAllowed);
}

bool IsNicknameTooLong(std::string_view name) {
    int units = 0;
    for (const char32_t character : Decode(name)) units += character > kLastSingleUnit ? 2 : 1;
    return units > kMaxNicknameLength;
}

bool IsReservedNickname(std::string_view name) { return name == kGuestName || name == "fuck"; }

}  // namespace hangars::rules

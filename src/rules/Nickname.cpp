/*
 * Decodes a nickname's UTF-8 and judges it by the Unicode category of its characters, its length
 * and a folded copy that is compared with the reserved names. FindNicknameFault runs the checks in
 * a fixed order and stops at the first that fails. It does not trim, so a blank at either end
 * counts as an invalid character.
 */
#include "rules/Nickname.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include <utf8proc.h>

#include "rules/ServerConstants.h"

namespace hangars::rules {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
constexpr char32_t kLastSingleUnit = 0xFFFF;

// Compared with folded text, so an entry has to be in lower case to match.
constexpr std::array kReservedNames = {kGuestName, "fuck"};

enum class Kind { Base, Mark, Blank, Other };

// The first character of a text that is not empty, and how many bytes it takes. A byte that is not UTF-8
// reads as the replacement character, which no nickname may hold.
std::pair<char32_t, std::size_t> FirstCharacter(std::string_view text) {
    utf8proc_int32_t character = 0;
    const auto size = utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()),
                                       static_cast<utf8proc_ssize_t>(text.size()), &character);
    // Stepping over one byte keeps Decode moving through broken input.
    if (size <= 0) return {kReplacementCharacter, 1};
    return {static_cast<char32_t>(character), static_cast<std::size_t>(size)};
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto [character, size] = FirstCharacter(text);
        characters += character;
        text.remove_prefix(size);
    }
    return characters;
}

// Controls, line and paragraph breaks, format characters and symbols are all Other.
Kind KindOf(char32_t character) {
    switch (utf8proc_category(static_cast<utf8proc_int32_t>(character))) {
        case UTF8PROC_CATEGORY_LU:
        case UTF8PROC_CATEGORY_LL:
        case UTF8PROC_CATEGORY_LT:
        case UTF8PROC_CATEGORY_LM:
        case UTF8PROC_CATEGORY_LO:
        case UTF8PROC_CATEGORY_ND:
        case UTF8PROC_CATEGORY_PC:
            return Kind::Base;
        case UTF8PROC_CATEGORY_MN:
        case UTF8PROC_CATEGORY_MC:
            return Kind::Mark;
        // No-break and ideographic spaces belong here too; a tab is a control and so Other.
        case UTF8PROC_CATEGORY_ZS:
            return Kind::Blank;
        default:
            return Kind::Other;
    }
}

// Compatibility forms and case folded away: "ＧＵＥＳＴ" reads as "guest".
std::string Folded(std::string_view name) {
    utf8proc_uint8_t* mapped = nullptr;
    // UTF8PROC_IGNORE drops characters such as the soft hyphen, so "gu", a soft hyphen and "est"
    // still fold to "guest". A text that cannot be mapped, such as broken UTF-8, is returned as it
    // is.
    const auto size =
        utf8proc_map(reinterpret_cast<const utf8proc_uint8_t*>(name.data()),
                     static_cast<utf8proc_ssize_t>(name.size()), &mapped,
                     static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE | UTF8PROC_COMPAT |
                                                    UTF8PROC_CASEFOLD | UTF8PROC_IGNORE));
    // utf8proc allocates the result with malloc and leaves it to the caller to free.
    const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owner(mapped, &std::free);
    if (size < 0) return std::string(name);
    return {reinterpret_cast<const char*>(mapped), static_cast<std::size_t>(size)};
}

}  // namespace

bool HasInvalidNicknameChar(std::string_view name) {
    const std::u32string characters = Decode(name);
    if (characters.empty()) return false;
    if (KindOf(characters.front()) != Kind::Base || KindOf(characters.back()) == Kind::Blank) return true;
    int marks = 0;
    for (const char32_t character : characters) {
        const Kind kind = KindOf(character);
        if (kind == Kind::Other) return true;
        // Only marks in a row add up: a letter with three passes, a fourth fails, and the next
        // letter starts again from 0.
        marks = kind == Kind::Mark ? marks + 1 : 0;
        if (marks > kMostMarksOnALetter) return true;
    }
    return false;
}

bool IsNicknameTooLong(std::string_view name) {
    int units = 0;
    // Characters above 0xFFFF take two UTF-16 units: seven of them make 14 and fit, eight make 16
    // and do not.
    for (const char32_t character : Decode(name)) units += character > kLastSingleUnit ? 2 : 1;
    return units > kMaxNicknameLength;
}

bool IsReservedNickname(std::string_view name) {
    return std::ranges::find(kReservedNames, Folded(name)) != kReservedNames.end();
}

// The result is a view into the given text, which has to outlive it.
std::string_view TrimmedNickname(std::string_view name) {
    while (!name.empty()) {
        const auto [character, size] = FirstCharacter(name);
        if (KindOf(character) != Kind::Blank) break;
        name.remove_prefix(size);
    }
    while (!name.empty()) {
        // From here the loop below walks back over continuation bytes to the start of the last
        // character. For "a" and U+3000, which is E3 80 80, last goes from 3 to 1.
        std::size_t last = name.size() - 1;
        while (last > 0 && (static_cast<unsigned char>(name[last]) & 0xC0) == 0x80) --last;
        const auto [character, size] = FirstCharacter(name.substr(last));
        // The character must reach exactly to the end. A space followed by a stray 0x80 takes 1
        // byte where 2 are left, so trimming stops.
        if (size != name.size() - last || KindOf(character) != Kind::Blank) break;
        name.remove_suffix(size);
    }
    return name;
}

NicknameFault FindNicknameFault(std::string_view name) {
    if (name.empty()) return NicknameFault::Empty;
    if (HasInvalidNicknameChar(name)) return NicknameFault::InvalidChar;
    if (IsNicknameTooLong(name)) return NicknameFault::TooLong;
    if (IsReservedNickname(name)) return NicknameFault::Reserved;
    return NicknameFault::None;
}

}  // namespace hangars::rules

#pragma once

#include <string_view>

// What a nickname (UTF-8) may be. The settings page asks these one by one, to tell the player what is wrong;
// the server asks FindNicknameFault, which is the same questions in the same order.
namespace hangars::rules {

// In UTF-16 code units.
inline constexpr int kMaxNicknameLength = 15;
// Enough for the marks that scripts put on one letter; a pile of them spills over the labels around it.
inline constexpr int kMostMarksOnALetter = 3;

enum class NicknameFault { None, Empty, InvalidChar, TooLong, Reserved };

// True for anything but letters and digits of any script, combining marks on a letter, connectors such as
// "_" and spaces between words: no control, no line or paragraph break, no blank of any kind at either end,
// and no more than kMostMarksOnALetter marks on one letter.
bool HasInvalidNicknameChar(std::string_view name);
bool IsNicknameTooLong(std::string_view name);
// The reserved names in any case and width, so that nobody passes for a guest.
bool IsReservedNickname(std::string_view name);

// The name without the blanks at its ends, which are no part of it.
std::string_view TrimmedNickname(std::string_view name);

// The first of the faults above, or None.
NicknameFault FindNicknameFault(std::string_view name);

}  // namespace hangars::rules

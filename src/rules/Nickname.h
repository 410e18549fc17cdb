#pragma once

#include <string_view>

// What a nickname (UTF-8) may be. The settings page asks these one by one, to tell the player what is wrong;
// the server checks them all again.
namespace hangars::rules {

// In UTF-16 code units.
inline constexpr int kMaxNicknameLength = 15;

// True for anything but letters and digits of any script, combining marks, connectors such as "_" and white
// space, and for a blank at either end.
bool HasInvalidNicknameChar(std::string_view name);
bool IsNicknameTooLong(std::string_view name);
bool IsReservedNickname(std::string_view name);

}  // namespace hangars::rules

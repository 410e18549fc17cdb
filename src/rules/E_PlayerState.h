#pragma once

namespace hangars {

// Where a seat stands in an online match. Action strings carry the number as one digit.
enum class E_PlayerState { Playing = 0, Resigned = 1, AutoExit = 2, Losed = 3, Won = 4 };

constexpr bool IsPlayerState(int value) {
    return value >= 0 && value <= static_cast<int>(E_PlayerState::Won);
}

}  // namespace hangars

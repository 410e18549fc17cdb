#pragma once

namespace hangars {

// What the clock of an online match is waiting for.
enum class CountDownType { None = 0, WaitingStart = 1, WaitingRollDice = 2, WaitingPlaneSelection = 3 };

}  // namespace hangars
